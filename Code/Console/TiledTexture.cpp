/*
 * Holds textures in the pipe's tiled formats and decodes them to plain RGBA images for the host.
 * GXInitTexObj wraps the bytes in a TiledTexture with an id of its own; Decode walks the blocks,
 * and DecodeTexel reads one texel by the format. A paletted texture gets its colours later through
 * UsePalette, which makes the host forget the copy with the old ones.
 */
#include "Console/TiledTexture.h"

#include "Console/Host/Host.h"

#include <algorithm>
#include <cassert>

namespace
{
using Console::Rgba;

constexpr int kBlockHeight = 4;

Console::TextureId g_nextId = 1;
int g_textureCount = 0;

int GetBlockWidth(EGXTextureFormat format)
{
    return format == GX_TEXTURE_RGBA8 || format == GX_TEXTURE_RGB5A3 ? 4 : 8;
}

std::size_t GetBlockBytes(EGXTextureFormat format)
{
    return format == GX_TEXTURE_RGBA8 ? 64 : 32;
}

/// A field of a 16-bit colour, widened so that its largest value is 255.
std::uint8_t GetField(unsigned word, int lowestBit, int bits)
{
    // Adding half of the largest value rounds to the nearest: a 5-bit field of 16 gives (16 * 255
    // + 15) / 31 = 132, and 31 gives 255.
    const unsigned largest = (1u << bits) - 1;
    return static_cast<std::uint8_t>((((word >> lowestBit) & largest) * 255 + largest / 2) / largest);
}

Rgba DecodeRgb565(unsigned word)
{
    return {GetField(word, 11, 5), GetField(word, 5, 6), GetField(word, 0, 5), 255};
}

Rgba DecodeRgb5A3(unsigned word)
{
    // The top bit chooses the layout. Set, it means three fields of 5 bits and full alpha; clear,
    // 3 bits of alpha above three fields of 4. So 0xFFFF and 0x7FFF are both opaque white, and
    // 0x0FFF is white with no alpha.
    constexpr unsigned kOpaque = 0x8000;
    if (word & kOpaque)
        return {GetField(word, 10, 5), GetField(word, 5, 5), GetField(word, 0, 5), 255};
    return {GetField(word, 8, 4), GetField(word, 4, 4), GetField(word, 0, 4), GetField(word, 12, 3)};
}
} // namespace

namespace Console
{

TiledTexture::TiledTexture(std::vector<std::uint8_t> bytes, int width, int height, EGXTextureFormat format)
    : m_id(g_nextId++), m_bytes(std::move(bytes)), m_width(width), m_height(height), m_format(format)
{
    assert(width > 0 && height > 0 && m_bytes.size() >= GXGetTextureBytes(width, height, format));
    ++g_textureCount;
}

TiledTexture::~TiledTexture()
{
    ReleaseHostCopy();
    --g_textureCount;
}

Image TiledTexture::Decode() const
{
    Image image{m_width, m_height, std::vector<Rgba>(static_cast<std::size_t>(m_width) * m_height)};
    const int blockWidth = GetBlockWidth(m_format);
    std::span<const std::uint8_t> block = m_bytes;
    for (int top = 0; top < m_height; top += kBlockHeight)
    {
        for (int left = 0; left < m_width; left += blockWidth)
        {
            // Blocks at the right and bottom edges are stored whole, but only the texels inside
            // the picture are taken. A GX_TEXTURE_I8 picture 10 wide has two blocks in a row and
            // uses 2 columns of the second.
            const int rows = std::min(kBlockHeight, m_height - top);
            const int columns = std::min(blockWidth, m_width - left);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x)
                    image.pixels[(top + y) * m_width + left + x] = DecodeTexel(block, y * blockWidth + x);
            block = block.subspan(GetBlockBytes(m_format));
        }
    }
    return image;
}

Rgba TiledTexture::DecodeTexel(std::span<const std::uint8_t> block, int index) const
{
    // An RGBA8 block holds 16 pairs of alpha and red, then 16 pairs of green and blue. Texel 5 has
    // alpha at byte 10, red at 11, green at 42 and blue at 43.
    constexpr int kGreenBlueHalf = 32;
    const int pair = 2 * index;
    switch (m_format)
    {
    case GX_TEXTURE_RGBA8:
        return {block[pair + 1], block[kGreenBlueHalf + pair], block[kGreenBlueHalf + pair + 1], block[pair]};
    case GX_TEXTURE_RGB5A3:
        return DecodeRgb5A3(block[pair] << 8 | block[pair + 1]);
    case GX_TEXTURE_C8:
        return m_palette ? (*m_palette)[block[index]] : Rgba{};
    case GX_TEXTURE_I8:
        return {block[index], block[index], block[index], block[index]};
    case GX_TEXTURE_A8:
        return {255, 255, 255, block[index]};
    }
    return {};
}

void TiledTexture::UsePalette(const std::shared_ptr<const GXPalette>& palette)
{
    // Compares the pointers and not the colours, so another palette object with equal colours
    // still drops the host's copy.
    if (m_format != GX_TEXTURE_C8 || palette == m_palette)
        return;
    m_palette = palette;
    ReleaseHostCopy();
}

void TiledTexture::ReleaseHostCopy() const
{
    if (Host* host = FindHost())
        host->ForgetTexture(m_id);
}

} // namespace Console

std::size_t GXGetTextureBytes(int width, int height, EGXTextureFormat format)
{
    // Rounds up to whole blocks: 10 x 6 in GX_TEXTURE_I8 takes 2 x 2 blocks of 32 bytes, 128 in
    // all.
    const std::size_t columns = (width + GetBlockWidth(format) - 1) / GetBlockWidth(format);
    const std::size_t rows = (height + kBlockHeight - 1) / kBlockHeight;
    return columns * rows * GetBlockBytes(format);
}

void GXInitTexObj(GXTexObj& object, std::vector<std::uint8_t> pixels, int width, int height, EGXTextureFormat format)
{
    object.texture = std::make_shared<Console::TiledTexture>(std::move(pixels), width, height, format);
}

void GXInitTexObjCI(GXTexObj& object, std::vector<std::uint8_t> indices, int width, int height)
{
    GXInitTexObj(object, std::move(indices), width, height, GX_TEXTURE_C8);
}

void GXInitTlutObj(GXTlutObj& object, std::span<const std::uint16_t, kGXPaletteSize> entries, EGXPaletteFormat format)
{
    GXPalette palette;
    std::ranges::transform(entries, palette.begin(), format == GX_PALETTE_RGB565 ? DecodeRgb565 : DecodeRgb5A3);
    object.palette = std::make_shared<const GXPalette>(palette);
}

int GXGetTextureCount()
{
    return g_textureCount;
}
