/*
 * Converts decoded images into texture formats that the graphics pipe can sample. Initialise picks
 * a format and a store function from the image's encoding; Swizzle walks the image in hardware
 * block order and has that function write each texel. Paletted images keep their indices and get a
 * separately converted palette. A sub-texture converts nothing: it takes over its parent's objects
 * and differs only in size and texture coordinates.
 */
#include "Engine/Platform/Texture_WII.h"

#include "GFX/Img.h"

#include <algorithm>

namespace GFX
{
namespace
{
/// Where each channel is in a pixel of three or four bytes, and in a palette entry.
enum EChannel : int
{
    CHANNEL_BLUE,
    CHANNEL_GREEN,
    CHANNEL_RED,
    CHANNEL_ALPHA
};

using Pixel = std::span<const std::uint8_t>;

constexpr int kBlockHeight = 4;
constexpr int kColourBlockWidth = 4;
constexpr int kIndexBlockWidth = 8;
constexpr int kTexelsPerColourBlock = kColourBlockWidth * kBlockHeight;
constexpr unsigned kOpaqueRGB5A3 = 0x8000;

/// Lays the image out block by block. `store(block, texel, pixel)` writes one texel of a block; in a block that
/// overhangs the image, the pixels at the edge are repeated.
template <typename Store>
std::vector<std::uint8_t> Swizzle(const Img& image, EGXTextureFormat format, Store store)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const std::size_t pixelSize = image.GetBytesPerPixel();
    const int blockWidth = format == GX_TEXTURE_C8 ? kIndexBlockWidth : kColourBlockWidth;
    // This is the size of one block, and the step from block to block in the output.
    const std::size_t blockSize = GXGetTextureBytes(blockWidth, kBlockHeight, format);

    std::vector<std::uint8_t> tiled(GXGetTextureBytes(width, height, format));
    std::uint8_t* block = tiled.data();
    for (int top = 0; top < height; top += kBlockHeight)
    {
        for (int left = 0; left < width; left += blockWidth, block += blockSize)
        {
            for (int texel = 0; texel < blockWidth * kBlockHeight; ++texel)
            {
                // In an image 6 wide, the second colour block starts at 4, so its texel 3 would be
                // at x = 7 and takes the pixel at 5 instead.
                const int x = std::min(left + texel % blockWidth, width - 1);
                const int y = std::min(top + texel / blockWidth, height - 1);
                store(block, texel, image.GetImg().subspan((y * width + x) * pixelSize, pixelSize));
            }
        }
    }
    return tiled;
}

// A block holds the alpha and red pairs of its 16 texels first, and the green and blue pairs 32
// bytes later. Texel 5 goes to bytes 10 and 11 and to bytes 42 and 43. A pixel of three bytes has
// no alpha and becomes opaque.
void StoreRGBA8(std::uint8_t* block, int texel, Pixel pixel)
{
    std::uint8_t* alphaRed = block + 2 * texel;
    std::uint8_t* greenBlue = alphaRed + 2 * kTexelsPerColourBlock;
    alphaRed[0] = pixel.size() > CHANNEL_ALPHA ? pixel[CHANNEL_ALPHA] : Img::kOpaque;
    alphaRed[1] = pixel[CHANNEL_RED];
    greenBlue[0] = pixel[CHANNEL_GREEN];
    greenBlue[1] = pixel[CHANNEL_BLUE];
}

/// A 16-bit pixel is little-endian and has no alpha; the hardware wants it big-endian and marked as opaque.
void StoreRGB555(std::uint8_t* block, int texel, Pixel pixel)
{
    block[2 * texel] = pixel[1] | kOpaqueRGB5A3 >> 8;
    block[2 * texel + 1] = pixel[0];
}

/// The pipe has no 5-6-5 texture format, so green gives up its lowest bit.
void StoreRGB565(std::uint8_t* block, int texel, Pixel pixel)
{
    const unsigned rgb565 = pixel[1] << 8 | pixel[0];
    // The shift by 6 drops blue and green's lowest bit, and the shift back by 5 makes room for
    // blue again: pure green 0x07E0 becomes 0x03E0.
    const unsigned rgb555 = (rgb565 >> 6) << 5 | (rgb565 & 0x1F);
    StoreRGB555(block, texel, std::array{static_cast<std::uint8_t>(rgb555), static_cast<std::uint8_t>(rgb555 >> 8)});
}

void StoreIndex(std::uint8_t* block, int texel, Pixel pixel)
{
    block[texel] = pixel[0];
}

// Red 255, green 128 and blue 0 give 31, 32 and 0, packed as 0xFC00.
std::uint16_t ToRGB565(const Img::PaletteEntry& entry)
{
    return (entry[CHANNEL_RED] >> 3) << 11 | (entry[CHANNEL_GREEN] >> 2) << 5 | entry[CHANNEL_BLUE] >> 3;
}

// Alpha keeps three bits, so the top bit stays clear, which marks the entry as one with alpha.
// Alpha 128 with full red gives 0x4F00.
std::uint16_t ToTranslucentRGB5A3(const Img::PaletteEntry& entry)
{
    return (entry[CHANNEL_ALPHA] >> 5) << 12 | (entry[CHANNEL_RED] >> 4) << 8 | (entry[CHANNEL_GREEN] >> 4) << 4 |
           entry[CHANNEL_BLUE] >> 4;
}

/// One entry that is not opaque costs the whole palette some of its colour depth.
void InitialisePalette(GXTlutObj& object, std::span<const Img::PaletteEntry> palette)
{
    const bool opaque = std::ranges::all_of(
        palette, [](const Img::PaletteEntry& entry) { return entry[CHANNEL_ALPHA] == Img::kOpaque; });
    // Entries beyond the image's palette stay zero. The palette must not be longer than
    // kPaletteSize, as the transform does not check.
    std::array<std::uint16_t, Img::kPaletteSize> entries{};
    std::ranges::transform(palette, entries.begin(), opaque ? ToRGB565 : ToTranslucentRGB5A3);
    GXInitTlutObj(object, entries, opaque ? GX_PALETTE_RGB565 : GX_PALETTE_RGB5A3);
}
} // namespace

void Texture_WII::Initialise(const Img& image)
{
    // Letting go of the old objects first means that an image without an encoding leaves the
    // texture empty.
    Terminate();
    SetWidth(image.GetWidth());
    SetHeight(image.GetHeight());
    SetTextureTL({0.0f, 0.0f});
    SetTextureBR({1.0f, 1.0f});

    const auto initialiseAs = [&](EGXTextureFormat format, auto store) {
        GXInitTexObj(m_texObj, Swizzle(image, format, store), GetWidth(), GetHeight(), format);
    };

    switch (image.GetEncoding())
    {
    case IMGENC_RGBA32:
    case IMGENC_RGBX32:
    case IMGENC_RGB24:
        initialiseAs(GX_TEXTURE_RGBA8, StoreRGBA8);
        break;
    case IMGENC_RGB555_BITFIELDS:
    case IMGENC_RGB555:
        initialiseAs(GX_TEXTURE_RGB5A3, StoreRGB555);
        break;
    case IMGENC_RGB565:
        initialiseAs(GX_TEXTURE_RGB5A3, StoreRGB565);
        break;
    case IMGENC_PALETTE8:
        GXInitTexObjCI(m_texObj, Swizzle(image, GX_TEXTURE_C8, StoreIndex), GetWidth(), GetHeight());
        InitialisePalette(m_tlutObj, image.GetPalette());
        m_indexed = true;
        break;
    case IMGENC_NONE:
        break;
    }
}

// The rectangle is in pixels of the parent: 32 by 16 at (64, 0) on a page of 256 by 128 runs from
// (0.25, 0) to (0.375, 0.125). The parent's own corners are not added in, so it has to be a whole
// page.
void Texture_WII::Initialise(int x, int y, int width, int height, const Texture& parent)
{
    // The lower limit of 1 avoids a division by zero when the parent is empty.
    const auto pageWidth = static_cast<float>(std::max(parent.GetWidth(), 1));
    const auto pageHeight = static_cast<float>(std::max(parent.GetHeight(), 1));
    SetWidth(width);
    SetHeight(height);
    SetTextureTL({x / pageWidth, y / pageHeight});
    SetTextureBR({(x + width) / pageWidth, (y + height) / pageHeight});

    // The cast is unchecked, so the parent must be a Texture_WII.
    const auto& page = static_cast<const Texture_WII&>(parent);
    m_texObj = page.m_texObj;
    m_tlutObj = page.m_tlutObj;
    m_indexed = page.m_indexed;
}

void Texture_WII::Terminate()
{
    m_texObj = {};
    m_tlutObj = {};
    m_indexed = false;
}
} // namespace GFX
