/*
 * Turns pictures into TGA and TPL files in memory. The TGA is little-endian and takes the texels
 * row by row, while the TPL is big-endian and takes them block by block, packed into 16 bits each.
 * The descriptors and the texel data of a TPL grow in two writers that are joined at the end,
 * because each descriptor holds the offset of its data.
 */
#include "Tools/DiscBuilder/Art/ImageFormats.h"

#include "Engine/Core/ByteWriter.h"

namespace Disc
{
namespace
{
constexpr int kTgaTrueColour = 2;
constexpr int kTgaColourMapFieldsSize = 5;
/// The game refuses a descriptor that also counts the alpha bits.
constexpr int kTgaTopRowFirst = 0x20;

constexpr std::string_view kTplSignature = "TPAL";
constexpr std::size_t kTplDescriptorSize = 8;

/// Five bits for each colour if the texel is opaque; else three for alpha and four for each colour.
std::uint16_t ToRgb5a3(const Texel& texel)
{
    // Alpha from 224 up gives 7 and counts as opaque. Red 255, green 128, blue 0 and alpha 128
    // give 15, 8, 0 and 4, packed as 0x4F80.
    const std::uint32_t alpha = texel.alpha >> 5;
    if (alpha == 7)
        return 0x8000 | (texel.red >> 3) << 10 | (texel.green >> 3) << 5 | texel.blue >> 3;
    return alpha << 12 | (texel.red >> 4) << 8 | (texel.green >> 4) << 4 | texel.blue >> 4;
}

// Both sizes must be multiples of the block size, since Crop does not clip a block that passes the
// edge.
void WriteBlocks(ByteWriter& writer, const Image& image)
{
    for (int top = 0; top < image.GetHeight(); top += kTextureBlockSize)
    {
        for (int left = 0; left < image.GetWidth(); left += kTextureBlockSize)
        {
            const Image block = image.Crop({left, top, kTextureBlockSize, kTextureBlockSize});
            for (const Texel& texel : block.GetTexels())
                writer.Write<std::uint16_t>(ToRgb5a3(texel));
        }
    }
}
} // namespace

Bytes EncodeTga(const Image& image)
{
    const bool hasAlpha = !image.IsOpaque();
    ByteWriter file(std::endian::little);
    file.WriteEach<std::uint8_t>({0, 0, kTgaTrueColour}); // No id and no colour map.
    file.WriteZeros(kTgaColourMapFieldsSize);
    file.WriteEach<std::uint16_t>({0, 0, image.GetWidth(), image.GetHeight()});
    file.WriteEach<std::uint8_t>({hasAlpha ? 32 : 24, kTgaTopRowFirst});
    for (const Texel& texel : image.GetTexels())
    {
        file.WriteEach<std::uint8_t>({texel.blue, texel.green, texel.red});
        if (hasAlpha)
            file.Write<std::uint8_t>(texel.alpha);
    }
    return file.TakeBytes();
}

Bytes EncodeTpl(std::span<const Image> images)
{
    ByteWriter file(std::endian::big);
    file.WriteBytes(ToBytes(kTplSignature));
    file.Write<std::uint32_t>(images.size());
    // The signature and the count take 8 bytes, so with two images the data starts at 8 + 2 * 8 =
    // 24. If the first has 8 by 4 texels, it fills 64 bytes and the second one's offset is 88.
    const std::size_t dataOffset = file.GetSize() + images.size() * kTplDescriptorSize;
    ByteWriter data(std::endian::big);
    for (const Image& image : images)
    {
        file.WriteEach<std::uint16_t>({image.GetWidth(), image.GetHeight()});
        file.Write<std::uint32_t>(dataOffset + data.GetSize());
        WriteBlocks(data, image);
    }
    file.WriteBytes(data.GetBytes());
    return file.TakeBytes();
}
} // namespace Disc
