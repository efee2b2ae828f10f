/*
 * Turns the bytes of a TGA file into an image with its rows top first. The Header struct reads and
 * judges the fixed fields, Load checks that enough data follows before it allocates, and the
 * pixels are then copied straight or unpacked by ReadRunLengthPixels. The palette, the colour swap
 * and the row order are dealt with last, on the finished pixels. The path version of Load fetches
 * the file and passes it to the other one.
 */
#include "GFX/TGAImg.h"

#include "Engine/Core/ByteReader.h"
#include "Engine/Files/FileSystem.h"

#include <algorithm>

namespace GFX
{
namespace
{
enum EImageType : int
{
    // A run-length type is its plain type plus 8, so 1 pairs with 9 and 2 with 10.
    IMAGETYPE_PALETTED = 1,
    IMAGETYPE_TRUE_COLOUR = 2,
    IMAGETYPE_PALETTED_RUN_LENGTH = 9,
    IMAGETYPE_TRUE_COLOUR_RUN_LENGTH = 10,
    IMAGETYPE_LIMIT = 12
};

constexpr int kTopRowFirst = 0x20;
constexpr std::uint8_t kRepeatPacket = 0x80;
constexpr std::size_t kLongestPacket = 128;
// Reads the same from either end, so the test holds whether the file puts red or blue first.
constexpr std::array<std::uint8_t, 3> kTransparentMagenta{255, 0, 255};

/// False when the data ends before the pixels are full. A packet that would overrun them is cut.
bool ReadRunLengthPixels(ByteReader& reader, std::size_t pixelSize, std::span<std::uint8_t> pixels)
{
    while (!pixels.empty())
    {
        const auto packet = reader.Read<std::uint8_t>();
        // The low seven bits hold the pixel count less one: 0x82 gives 130 % 128 + 1 = 3 pixels,
        // or 9 bytes at 24 bits. The minimum keeps the last packet inside the picture.
        const std::size_t size = std::min((packet % kLongestPacket + 1) * pixelSize, pixels.size());
        // A repeat packet stores one pixel for its whole run, a raw packet stores them all.
        const std::span<const std::uint8_t> source = reader.ReadBytes(packet & kRepeatPacket ? pixelSize : size);
        if (reader.HasFailed())
            return false;
        // A raw packet is done in one pass, a repeat packet in one pass for each pixel. This ends
        // only because source is never empty, which Header::Check ensures by refusing a pixel size
        // of 0.
        for (std::size_t written = 0; written < size; written += source.size())
            std::ranges::copy(source, &pixels[written]);
        pixels = pixels.subspan(size);
    }
    return true;
}
} // namespace

struct TGAImg::Header
{
    int idLength = 0;
    int colourMapType = 0;
    int imageType = 0;
    int firstEntry = 0;
    int numEntries = 0;
    int entryBits = 0;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int descriptor = 0;

    // The reads must stay in this order, as each one moves the reader on to the next field.
    explicit Header(ByteReader& reader)
    {
        idLength = reader.Read<std::uint8_t>();
        colourMapType = reader.Read<std::uint8_t>();
        imageType = reader.Read<std::uint8_t>();
        firstEntry = reader.Read<std::uint16_t>();
        numEntries = reader.Read<std::uint16_t>();
        entryBits = reader.Read<std::uint8_t>();
        const int xOrigin = reader.Read<std::int16_t>();
        const int yOrigin = reader.Read<std::int16_t>();
        width = reader.Read<std::int16_t>() - xOrigin;
        height = reader.Read<std::int16_t>() - yOrigin;
        pixelBits = reader.Read<std::uint8_t>();
        descriptor = reader.Read<std::uint8_t>();
    }

    bool HasColourMap() const { return colourMapType == 1; }
    bool IsPaletted() const { return imageType == IMAGETYPE_PALETTED || imageType == IMAGETYPE_PALETTED_RUN_LENGTH; }
    bool IsTrueColour() const
    {
        return imageType == IMAGETYPE_TRUE_COLOUR || imageType == IMAGETYPE_TRUE_COLOUR_RUN_LENGTH;
    }
    // Type 11 would count too, so the answer holds only once Check has passed.
    bool IsRunLength() const { return imageType >= IMAGETYPE_PALETTED_RUN_LENGTH; }

    std::size_t GetColourMapSize() const { return HasColourMap() ? numEntries * (entryBits / 8) : 0; }
    std::size_t GetPixelSize() const { return pixelBits / 8; }

    /// The fewest bytes that could hold all the pixels.
    std::size_t GetLeastDataSize() const
    {
        const std::size_t numPixels = static_cast<std::size_t>(width) * height;
        // A packet covers at most 128 pixels, so 256 x 256 at 24 bits needs at least 65536 / 128 *
        // 4 = 2048 bytes. The division rounds down, which keeps this a lower bound.
        return IsRunLength() ? numPixels / kLongestPacket * (1 + GetPixelSize()) : numPixels * GetPixelSize();
    }

    EImgEncoding GetEncoding() const
    {
        if (IsPaletted())
            return IMGENC_PALETTE8;
        return pixelBits == 32 ? IMGENC_RGBA32 : IMGENC_RGB24;
    }

    EImgResult Check() const
    {
        if (colourMapType > 1 || imageType >= IMAGETYPE_LIMIT)
            return IMGRESULT_UNSUPPORTED;
        if (HasColourMap() && (firstEntry != 0 || (entryBits != 24 && entryBits != 32)))
            return IMGRESULT_UNSUPPORTED;
        if (width <= 0 || height <= 0)
            return IMGRESULT_BADSIZE;
        // The limit lets the top-row bit through only when no other bit is set with it.
        if (descriptor > kTopRowFirst || !(IsPaletted() || IsTrueColour()))
            return IMGRESULT_UNSUPPORTED;
        if (IsPaletted() != HasColourMap())
            return IMGRESULT_BADSIZE;
        // GetEncoding takes any true-colour depth but 32 for 24 bits, so a 16-bit file is turned
        // away here.
        return pixelBits == 8 * GetBytesPerPixel(GetEncoding()) ? IMGRESULT_OK : IMGRESULT_UNSUPPORTED;
    }
};

EImgResult TGAImg::Load(std::span<const std::uint8_t> file)
{
    // Comes first so that every early return leaves an empty image, even if an earlier load had
    // filled it.
    Clear();
    if (file.empty())
        return IMGRESULT_NODATA;

    ByteReader reader(file, std::endian::little);
    const Header header(reader);
    if (reader.HasFailed())
        return IMGRESULT_BADSIZE;
    if (const EImgResult result = header.Check(); result != IMGRESULT_OK)
        return result;

    reader.Skip(header.idLength);
    // The map lies before the pixels, so it is set aside here for ReadPalette.
    const std::span<const std::uint8_t> colourMap = reader.ReadBytes(header.GetColourMapSize());
    // Checked before Allocate, so a header that promises more than the file holds costs no memory.
    // It also ensures that the plain copy below has all its bytes.
    if (reader.HasFailed() || reader.GetRemaining() < header.GetLeastDataSize())
        return IMGRESULT_BADSIZE;
    if (header.width > kMaxSide || header.height > kMaxSide)
        return IMGRESULT_NOMEMORY;

    Allocate(header.width, header.height, header.GetEncoding());
    if (!header.IsRunLength())
        std::ranges::copy(reader.ReadBytes(EditPixels().size()), EditPixels().data());
    else if (!ReadRunLengthPixels(reader, header.GetPixelSize(), EditPixels()))
    {
        // Some pixels may already be written, and a failed load must not leave half a picture.
        Clear();
        return IMGRESULT_BADSIZE;
    }

    if (header.IsPaletted())
        ReadPalette(header, colourMap);
    if (m_swapToRGB)
        SwapRedAndBlue();
    // Without the bit the file starts with its bottom row.
    if (!(header.descriptor & kTopRowFirst))
        ReverseRows();
    return IMGRESULT_OK;
}

EImgResult TGAImg::Load(std::string_view path)
{
    const auto file = FileSystem::ReadWholeFile(path);
    if (!file)
    {
        // The other Load, which would have cleared the image, is not reached on this path.
        Clear();
        return IMGRESULT_NODATA;
    }

    const EImgResult result = Load(*file);
    if (result != IMGRESULT_OK)
        FileSystem::ReportBadFile(path, "is not a readable TGA image");
    return result;
}

void TGAImg::ReadPalette(const Header& header, std::span<const std::uint8_t> colourMap)
{
    const std::size_t entrySize = header.entryBits == 32 ? 4 : 3;
    // Entries past kPaletteSize are ignored, and a shorter map leaves the rest of the palette
    // untouched.
    for (int i = 0; i < std::min(header.numEntries, kPaletteSize); ++i)
    {
        const std::span<const std::uint8_t> source = colourMap.subspan(i * entrySize, entrySize);
        PaletteEntry& entry = EditPalette()[i];
        std::ranges::copy(source, entry.begin());
        // Only the three colour bytes are compared, so in a 32-bit entry magenta loses whatever
        // alpha it had.
        if (std::ranges::equal(source.first(kTransparentMagenta.size()), kTransparentMagenta))
            entry.back() = 0;
    }
}
} // namespace GFX
