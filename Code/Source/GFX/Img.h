/// A decoded picture in main memory.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace GFX
{
/// How an image's pixels are stored. Colour bytes are in the order blue, green, red unless the reader swapped them.
enum EImgEncoding : int
{
    IMGENC_RGBA32,
    IMGENC_RGBX32,
    IMGENC_RGB24,
    IMGENC_RGB555_BITFIELDS,
    IMGENC_RGB555,
    IMGENC_RGB565,
    IMGENC_PALETTE8,
    IMGENC_NONE
};

enum EImgResult : int
{
    IMGRESULT_OK = 1,
    IMGRESULT_NODATA = 2,
    IMGRESULT_NOMEMORY = 4,
    IMGRESULT_BADSIZE = 8,
    IMGRESULT_UNSUPPORTED = 64
};

/// Pixels row by row, top row first, with nothing between the rows. The file readers derive from it.
class Img
{
public:
    /// A few bytes of run-length data can claim any size, so no side may be longer than this.
    static constexpr int kMaxSide = 4096;
    static constexpr int kPaletteSize = 256;
    static constexpr std::uint8_t kOpaque = 255;

    /// Blue, green, red, alpha.
    using PaletteEntry = std::array<std::uint8_t, 4>;

    virtual ~Img() = default;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    EImgEncoding GetEncoding() const { return m_encoding; }
    int GetBytesPerPixel() const { return GetBytesPerPixel(m_encoding); }
    std::span<const std::uint8_t> GetImg() const { return m_pixels; }
    /// 256 entries for a paletted image, otherwise none.
    std::span<const PaletteEntry> GetPalette() const { return m_palette; }

protected:
    static int GetBytesPerPixel(EImgEncoding encoding);

    /// Makes room for an image of zeroes, with a palette of opaque black if the encoding has one.
    void Allocate(int width, int height, EImgEncoding encoding);
    void Clear() { Allocate(0, 0, IMGENC_NONE); }

    std::span<std::uint8_t> EditPixels() { return m_pixels; }
    std::span<std::uint8_t> EditRow(int row);
    std::span<PaletteEntry> EditPalette() { return m_palette; }

    void ReverseRows();
    /// Exchanges red and blue in the palette, or in pixels that have a byte for each.
    void SwapRedAndBlue();

private:
    int m_width = 0;
    int m_height = 0;
    EImgEncoding m_encoding = IMGENC_NONE;
    std::vector<std::uint8_t> m_pixels;
    std::vector<PaletteEntry> m_palette;
};
} // namespace GFX
