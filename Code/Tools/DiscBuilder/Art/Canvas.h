/// A Cairo surface with its drawing context, and the way from and to an Image.
#pragma once

#include "Tools/DiscBuilder/Art/Image.h"
#include "Tools/DiscBuilder/Build/Handle.h"

#include <cairo.h>

namespace Disc
{
class Canvas
{
public:
    /// Transparent.
    Canvas(int width, int height);
    explicit Canvas(const Image& image);

    cairo_t* GetContext() const { return m_context.get(); }
    cairo_surface_t* GetSurface() const { return m_surface.get(); }
    Image ToImage() const;

private:
    std::uint32_t* GetRow(int y) const;

    Handle<cairo_surface_t, cairo_surface_destroy> m_surface;
    Handle<cairo_t, cairo_destroy> m_context;
};
} // namespace Disc
