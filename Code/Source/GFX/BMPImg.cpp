/*
 * Decodes a BMP file held in memory. Decode reads the headers, picks an encoding, allocates the
 * image and fills its palette and pixels, either from plain rows or, through RowWriter, from
 * run-length data. Load then puts the bytes of each pixel in order, swaps red and blue if that is
 * wanted, and turns the rows top first. When decoding fails, the image is cleared.
 */
#include "GFX/BMPImg.h"

#include "Engine/Core/ByteReader.h"

#include <algorithm>

namespace GFX
{
namespace
{
enum ECompression : std::uint32_t
{
    COMPRESSION_NONE = 0,
    COMPRESSION_RUN_LENGTH = 1,
    COMPRESSION_BIT_FIELDS = 3
};

/// What follows a count of 0 in run-length data. Any other value is a number of literal pixels.
enum EEscape : int
{
    ESCAPE_END_OF_ROW,
    ESCAPE_END_OF_IMAGE,
    ESCAPE_MOVE
};

constexpr std::size_t kDataOffsetPosition = 10;
constexpr std::size_t kInfoHeaderPosition = 14;
// The red mask follows 14 + 40 bytes of headers, at 54, with its low byte first. Its second byte,
// at 55, is 0xF8 for the mask 0xF800 and 0x7C for 0x7C00.
constexpr std::size_t kRedMaskHighPosition = 55;
constexpr std::uint8_t kRedMaskHigh565 = 0xF8;
constexpr std::uint8_t kRedMaskHigh555 = 0x7C;
constexpr std::size_t kRowAlignment = 4;

// Combinations that are not listed, such as 4-bit pixels or run-length data that is not 8-bit,
// give IMGENC_NONE, which Decode refuses. The size test protects the look at the mask byte.
EImgEncoding FindEncoding(std::uint32_t compression, int pixelBits, std::span<const std::uint8_t> file)
{
    if (pixelBits == 8 && (compression == COMPRESSION_NONE || compression == COMPRESSION_RUN_LENGTH))
        return IMGENC_PALETTE8;

    if (compression == COMPRESSION_NONE)
    {
        if (pixelBits == 16)
            return IMGENC_RGB555;
        if (pixelBits == 24)
            return IMGENC_RGB24;
        if (pixelBits == 32)
            return IMGENC_RGBA32;
    }
    else if (compression == COMPRESSION_BIT_FIELDS && file.size() > kRedMaskHighPosition)
    {
        if (pixelBits == 16 && file[kRedMaskHighPosition] == kRedMaskHigh565)
            return IMGENC_RGB565;
        if (pixelBits == 16 && file[kRedMaskHighPosition] == kRedMaskHigh555)
            return IMGENC_RGB555_BITFIELDS;
        if (pixelBits == 32)
            return IMGENC_RGBX32;
    }
    return IMGENC_NONE;
}

/// Writes pixels one after another, running on from each row into the next, and drops those beyond the image.
class RowWriter
{
public:
    RowWriter(std::span<std::uint8_t> pixels, std::size_t width) : m_pixels(pixels), m_width(width) {}

    void Write(std::uint8_t pixel)
    {
        // A row that is just full is left only now, so that the end-of-row mark which usually follows skips nothing.
        if (m_x >= m_width)
            EndRow();
        if (GetPosition() < m_pixels.size())
            m_pixels[GetPosition()] = pixel;
        ++m_x;
    }

    void EndRow()
    {
        m_x = 0;
        ++m_y;
    }

    void Move(std::size_t right, std::size_t up)
    {
        // Stops at the row's end: in a row 10 wide, moving 5 from x 8 gives 10, and the next pixel
        // then starts the following row.
        m_x = std::min(m_x + right, m_width);
        m_y += up;
    }

    // True as soon as the last pixel is written: in a 4 by 2 image that is x 4, y 1, so 1 * 4 + 4
    // = 8. Data without an end mark therefore still stops.
    bool IsFull() const { return GetPosition() >= m_pixels.size(); }

private:
    std::size_t GetPosition() const { return m_y * m_width + m_x; }

    std::span<std::uint8_t> m_pixels;
    std::size_t m_width;
    std::size_t m_x = 0;
    std::size_t m_y = 0;
};
} // namespace

EImgResult BMPImg::Load(std::span<const std::uint8_t> file)
{
    if (!Decode(file))
    {
        Clear();
        return IMGRESULT_UNSUPPORTED;
    }

    // Comes before the swap, so that blue, green and red are by then the first three bytes of each
    // pixel.
    if (GetEncoding() == IMGENC_RGBX32)
        DropLeadingPadBytes();
    if (m_swapToRGB)
        SwapRedAndBlue();
    // Decode accepts only positive heights, which in a BMP mean that the bottom row is stored
    // first, so the reversal needs no condition.
    ReverseRows();
    return IMGRESULT_OK;
}

/// Leaves the rows in the file's order, bottom first.
bool BMPImg::Decode(std::span<const std::uint8_t> file)
{
    ByteReader reader(file, std::endian::little);
    reader.Seek(kDataOffsetPosition);
    const std::size_t dataOffset = reader.Read<std::uint32_t>();
    // The header's first field is its own size, so a 40-byte header puts the palette at 54.
    const std::size_t paletteOffset = kInfoHeaderPosition + reader.Read<std::uint32_t>();
    const int width = reader.Read<std::int32_t>();
    const int height = reader.Read<std::int32_t>();
    reader.Skip(sizeof(std::uint16_t)); // planes
    const int pixelBits = reader.Read<std::uint16_t>();
    const auto compression = reader.Read<std::uint32_t>();

    const EImgEncoding encoding = FindEncoding(compression, pixelBits, file);
    // Palette offset, data offset and file size must be in ascending order, or the subspans below
    // would reach outside the file.
    if (reader.HasFailed() || encoding == IMGENC_NONE || paletteOffset > dataOffset || dataOffset > file.size())
        return false;
    // Tested before Allocate, so a damaged header cannot ask for an enormous image. Negative
    // heights, which mark images stored top first, are refused too.
    if (width <= 0 || width > kMaxSide || height <= 0 || height > kMaxSide)
        return false;

    Allocate(width, height, encoding);
    ReadPalette(file.subspan(paletteOffset, dataOffset - paletteOffset));
    const std::span<const std::uint8_t> data = file.subspan(dataOffset);
    return compression == COMPRESSION_RUN_LENGTH ? ReadRunLengthRows(data) : ReadPlainRows(data);
}

/// The fourth byte of each entry is reserved, not alpha. A short palette leaves the rest black.
void BMPImg::ReadPalette(std::span<const std::uint8_t> entries)
{
    ByteReader reader(entries, std::endian::little);
    for (PaletteEntry& entry : EditPalette())
    {
        std::ranges::copy(reader.ReadBytes(entry.size()), entry.begin());
        entry.back() = kOpaque;
    }
}

bool BMPImg::ReadPlainRows(std::span<const std::uint8_t> data)
{
    ByteReader reader(data, std::endian::little);
    for (int y = 0; y < GetHeight(); ++y)
    {
        // Rows start at multiples of 4 within the data. A 24-bit row of 5 pixels ends at 15, so 1
        // byte is skipped; the outer remainder turns 4 into 0 for a row that is already aligned.
        // Skipping before a row means that the last one may lack its padding.
        reader.Skip((kRowAlignment - reader.GetPosition() % kRowAlignment) % kRowAlignment);
        const std::span<std::uint8_t> row = EditRow(y);
        std::ranges::copy(reader.ReadBytes(row.size()), row.data());
    }
    return !reader.HasFailed();
}

// The data comes in pairs of bytes: 5, 7 writes the pixel 7 five times, while 0, 4 announces four
// literal pixels. An end mark may come before the image is full, but data that runs out makes the
// load fail.
bool BMPImg::ReadRunLengthRows(std::span<const std::uint8_t> data)
{
    ByteReader reader(data, std::endian::little);
    RowWriter writer(EditPixels(), GetWidth());
    while (!writer.IsFull() && !reader.HasFailed())
    {
        const int count = reader.Read<std::uint8_t>();
        const auto value = reader.Read<std::uint8_t>();
        if (count > 0)
        {
            for (int i = 0; i < count; ++i)
                writer.Write(value);
        }
        else if (value == ESCAPE_END_OF_ROW)
            writer.EndRow();
        else if (value == ESCAPE_END_OF_IMAGE)
            break;
        else if (value == ESCAPE_MOVE)
        {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed.
            const auto right = reader.Read<std::uint8_t>();
            writer.Move(right, reader.Read<std::uint8_t>());
        }
        else
        {
            for (const std::uint8_t literal : reader.ReadBytes(value))
                writer.Write(literal);
            // Literal runs are padded to an even length: three literals are followed by one unused
            // byte.
            reader.Skip(value % 2);
        }
    }
    return !reader.HasFailed();
}

/// Bit-field pixels are stored as (unused, blue, green, red).
void BMPImg::DropLeadingPadBytes()
{
    const std::span<std::uint8_t> pixels = EditPixels();
    const int pixelSize = GetBytesPerPixel();
    // Shifting makes (unused, blue, green, red) into (blue, green, red, red), and the returned
    // iterator points at the last byte, which becomes the alpha. The loop ends only if the buffer
    // holds whole pixels.
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += pixelSize)
        *std::shift_left(pixel, pixel + pixelSize, 1) = kOpaque;
}
} // namespace GFX
