/*
 * Copies rectangles between pictures, tells whether a picture needs alpha, and colours transparent
 * texels from the visible ones round them.
 */
#include "Tools/DiscBuilder/Art/Image.h"

#include <algorithm>

namespace Disc
{
bool Image::IsOpaque() const
{
    return std::ranges::all_of(m_texels, [](const Texel& texel) { return texel.alpha == UINT8_MAX; });
}

// Neither this nor Paste clips or checks bounds, so the rectangle must lie wholly inside the
// larger picture.
Image Image::Crop(const Area& area) const
{
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

void Image::Paste(const Image& image, int left, int top)
{
    for (int y = 0; y < image.m_height; ++y)
    {
        for (int x = 0; x < image.m_width; ++x)
            At(left + x, top + y) = image.At(x, y);
    }
}

void Image::BleedColours()
{
    for (int y = 0; y < m_height; ++y)
    {
        for (int x = 0; x < m_width; ++x)
        {
            // The average keeps alpha 0, so a texel filled here has no weight for those after it,
            // and the order of the scan does not matter.
            if (At(x, y).alpha == 0)
                At(x, y) = AverageAround(x, y);
        }
    }
}

Texel Image::AverageAround(int x, int y) const
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_height - 1); ++row)
    {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_width - 1); ++column)
        {
            const Texel& texel = At(column, row);
            red += texel.red * texel.alpha;
            green += texel.green * texel.alpha;
            blue += texel.blue * texel.alpha;
            weight += texel.alpha;
        }
    }
    // Alpha is the weight: reds of 200 at alpha 255 and 100 at alpha 85 give 59500 / 340 = 175.
    // With no visible neighbour the result is black.
    const auto average = [&](int sum) { return static_cast<std::uint8_t>(weight > 0 ? sum / weight : 0); };
    return {average(red), average(green), average(blue), 0};
}
} // namespace Disc
