#include "Tools/DiscBuilder/Art/ImageFormats.h"

namespace Disc
{
namespace
{
constexpr int kTgaTrueColour = 2;
constexpr int kTgaOriginOffset = 8;
/// The game refuses a descriptor that also counts the alpha bits.
constexpr int kTgaTopRowFirst = 0x20;

constexpr std::string_view kTplSignature = "TPAL";
constexpr std::size_t kTplDescriptorSize = 8;

/// Five bits for each colour if the texel is opaque; else three for alpha and four for each colour.
std::uint32_t ToRgb5a3(const Texel& texel)
{
    const std::uint32_t alpha = texel.alpha >> 5;
    if (alpha == 7)
        return 0x8000 | (texel.red >> 3) << 10 | (texel.green >> 3) << 5 | texel.blue >> 3;
    return alpha << 12 | (texel.red >> 4) << 8 | (texel.green >> 4) << 4 | texel.blue >> 4;
}

void AppendBlocks(Bytes& bytes, const Image& image)
{
    for (int top = 0; top < image.GetHeight(); top += kTextureBlockSize)
    {
        for (int left = 0; left < image.GetWidth(); left += kTextureBlockSize)
        {
            const Image block = image.Crop({left, top, kTextureBlockSize, kTextureBlockSize});
            for (const Texel& texel : block.GetTexels())
                AppendU16Big(bytes, ToRgb5a3(texel));
        }
    }
}
} // namespace

Bytes EncodeTga(const Image& image)
{
    const bool hasAlpha = !image.IsOpaque();
    Bytes bytes = {0, 0, kTgaTrueColour};
    bytes.resize(kTgaOriginOffset); // No id and no colour map.
    for (const int field : {0, 0, image.GetWidth(), image.GetHeight()})
        AppendU16Little(bytes, field);
    AppendU8(bytes, hasAlpha ? 32 : 24);
    AppendU8(bytes, kTgaTopRowFirst);
    for (const Texel& texel : image.GetTexels())
    {
        AppendU8(bytes, texel.blue);
        AppendU8(bytes, texel.green);
        AppendU8(bytes, texel.red);
        if (hasAlpha)
            AppendU8(bytes, texel.alpha);
    }
    return bytes;
}

Bytes EncodeTpl(std::span<const Image> images)
{
    Bytes bytes = ToBytes(kTplSignature);
    AppendU32Big(bytes, images.size());
    const std::size_t dataOffset = bytes.size() + images.size() * kTplDescriptorSize;
    Bytes data;
    for (const Image& image : images)
    {
        AppendU16Big(bytes, image.GetWidth());
        AppendU16Big(bytes, image.GetHeight());
        AppendU32Big(bytes, dataOffset + data.size());
        AppendBlocks(data, image);
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}
} // namespace Disc
