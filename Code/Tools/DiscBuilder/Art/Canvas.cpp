/*
 * Converts between images with plain colours and Cairo surfaces, whose colours are multiplied by
 * alpha. An image is packed row by row into a new surface, drawn on through the context, and
 * unpacked again into a new image.
 */
#include "Tools/DiscBuilder/Art/Canvas.h"

#include <algorithm>

namespace Disc
{
namespace
{
// Cairo keeps a texel as one word, alpha highest, with its colours multiplied by alpha.
constexpr std::uint32_t kFull = 255;

std::uint32_t Pack(const Texel& texel)
{
    const std::uint32_t alpha = texel.alpha;
    // Adding 127 before dividing by 255 rounds to the nearest. A colour of 200 at alpha 128 is
    // stored as 100 and comes back as 199, so translucent texels may change slightly on the way.
    const auto multiply = [&](std::uint32_t colour) { return (colour * alpha + kFull / 2) / kFull; };
    return alpha << 24 | multiply(texel.red) << 16 | multiply(texel.green) << 8 | multiply(texel.blue);
}

Texel Unpack(std::uint32_t word)
{
    const std::uint32_t alpha = word >> 24;
    // A fully transparent texel has lost its colour, and dividing by its alpha would be a division
    // by zero.
    if (alpha == 0)
        return {};
    const auto divide = [&](std::uint32_t colour) {
        return static_cast<std::uint8_t>(std::min(((colour & kFull) * kFull + alpha / 2) / alpha, kFull));
    };
    return {divide(word >> 16), divide(word >> 8), divide(word), static_cast<std::uint8_t>(alpha)};
}
} // namespace

Canvas::Canvas(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_context(cairo_create(GetSurface()))
{}

Canvas::Canvas(const Image& image) : Canvas(image.GetWidth(), image.GetHeight())
{
    for (int y = 0; y < image.GetHeight(); ++y)
        std::transform(&image.At(0, y), &image.At(0, y) + image.GetWidth(), GetRow(y), Pack);
    // Cairo must be told that its pixels were written directly, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(GetSurface());
}

Image Canvas::ToImage() const
{
    // Finishes any pending drawing before the pixels are read.
    cairo_surface_flush(GetSurface());
    Image image(cairo_image_surface_get_width(GetSurface()), cairo_image_surface_get_height(GetSurface()));
    for (int y = 0; y < image.GetHeight(); ++y)
        std::transform(GetRow(y), GetRow(y) + image.GetWidth(), &image.At(0, y), Unpack);
    return image;
}

std::uint32_t* Canvas::GetRow(int y) const
{
    // The stride counts bytes and may exceed the row's width, so it is added before the cast to
    // words.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(GetSurface()) +
                                            y * cairo_image_surface_get_stride(GetSurface()));
}
} // namespace Disc
