/*
 * Holds the storage that the file readers fill: Allocate sizes the pixels and palette for an
 * encoding, and the row and colour methods then rework them in place.
 */
#include "GFX/Img.h"

#include <algorithm>
#include <cassert>

namespace GFX
{
int Img::GetBytesPerPixel(EImgEncoding encoding)
{
    switch (encoding)
    {
    case IMGENC_RGBA32:
    case IMGENC_RGBX32:
        return 4;
    case IMGENC_RGB24:
        return 3;
    case IMGENC_RGB555_BITFIELDS:
    case IMGENC_RGB555:
    case IMGENC_RGB565:
        return 2;
    case IMGENC_PALETTE8:
        return 1;
    case IMGENC_NONE:
        break;
    }
    return 0;
}

void Img::Allocate(int width, int height, EImgEncoding encoding)
{
    assert(width >= 0 && width <= kMaxSide && height >= 0 && height <= kMaxSide);
    m_width = width;
    m_height = height;
    m_encoding = encoding;
    // The limit on the sides keeps this product within an int: 4096 x 4096 x 4 is 67,108,864.
    m_pixels.assign(width * height * GetBytesPerPixel(), 0);
    m_palette.assign(encoding == IMGENC_PALETTE8 ? kPaletteSize : 0, {0, 0, 0, kOpaque});
}

std::span<std::uint8_t> Img::EditRow(int row)
{
    const std::size_t rowSize = m_width * GetBytesPerPixel();
    return EditPixels().subspan(row * rowSize, rowSize);
}

void Img::ReverseRows()
{
    // An odd height leaves the middle row where it is.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(EditRow(top), EditRow(bottom));
}

void Img::SwapRedAndBlue()
{
    for (PaletteEntry& entry : m_palette)
        std::swap(entry[0], entry[2]);

    const int pixelSize = GetBytesPerPixel();
    // Smaller pixels hold an index or packed bits, so they have no whole bytes to exchange.
    if (pixelSize < 3)
        return;
    for (std::size_t pixel = 0; pixel < m_pixels.size(); pixel += pixelSize)
        std::swap(m_pixels[pixel], m_pixels[pixel + 2]);
}
} // namespace GFX
