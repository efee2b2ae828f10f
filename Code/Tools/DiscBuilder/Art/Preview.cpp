/*
 * Renders art to PNG files, either one source with given parameters or a sheet of the manifests'
 * pictures. Both ways go through RenderSvg and then magnify the finished texels, so the zoom does
 * not affect how the SVG is rendered. For a sheet, all the cells are rendered first, then laid
 * out, and only then is the canvas made, because its size follows from the layout.
 */
#include "Tools/DiscBuilder/Art/Preview.h"

#include "Tools/DiscBuilder/Art/Canvas.h"
#include "Tools/DiscBuilder/Art/Manifest.h"
#include "Tools/DiscBuilder/Art/RenderSvg.h"
#include "Tools/DiscBuilder/Art/SvgExpander.h"
#include "Tools/DiscBuilder/Build/Words.h"

namespace Disc
{
namespace
{
constexpr int kSheetWidth = 1620;
constexpr int kGap = 6;
constexpr int kLabelSize = 9;

// The area starts with only the magnified size, and LayOut fills in the position.
struct Cell
{
    std::string label;
    Image image;
    Area area;
};

// Fractions are cut off: 25 texels at a zoom of 1.5 take 37 pixels.
Area Magnify(const Image& image, double zoom)
{
    return {0, 0, static_cast<int>(image.GetWidth() * zoom), static_cast<int>(image.GetHeight() * zoom)};
}

void Paint(const Canvas& canvas, const Image& image, const Area& area, double zoom)
{
    cairo_t* context = canvas.GetContext();
    const Canvas source(image);
    cairo_save(context);
    // The area is in pixels of the canvas, so the move must come before the scaling. The other way
    // round, x = 100 at a zoom of 2 would land at 200.
    cairo_translate(context, area.x, area.y);
    cairo_scale(context, zoom, zoom);
    cairo_set_source_surface(context, source.GetSurface(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

void Label(const Canvas& canvas, const Cell& cell)
{
    cairo_t* context = canvas.GetContext();
    cairo_save(context);
    const int top = cell.area.y + cell.area.height;
    cairo_rectangle(context, cell.area.x, top, cell.area.width, kLabelSize + kGap);
    // Cuts a long label off at the width of its cell, so that it does not run into the next one.
    // The restore at the end lifts the clip again.
    cairo_clip(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_set_font_size(context, kLabelSize);
    cairo_move_to(context, cell.area.x, top + kLabelSize);
    cairo_show_text(context, cell.label.c_str());
    cairo_restore(context);
}

/// Puts the cells in rows, and returns the size that they take.
Area LayOut(std::vector<Cell>& cells)
{
    Area sheet;
    int x = kGap;
    int y = kGap;
    for (Cell& cell : cells)
    {
        // The first cell of a row is never wrapped, so one that is wider than the sheet gets a row
        // to itself and widens the sheet.
        if (x > kGap && x + cell.area.width > kSheetWidth)
        {
            x = kGap;
            // The height so far ends below the tallest cell of the last row, with its label and
            // gap. After a row with one cell 100 high, that is 6 + 100 + 9 + 6 = 121.
            y = sheet.height;
        }
        cell.area.x = x;
        cell.area.y = y;
        x += cell.area.width + kGap;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + cell.area.height + kLabelSize + kGap);
    }
    return sheet;
}

void Save(const Canvas& canvas, const std::filesystem::path& png)
{
    if (cairo_surface_write_to_png(canvas.GetSurface(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw BuildError({png}, "cannot be written");
}
} // namespace

void WritePreview(const std::filesystem::path& source, std::span<const std::string> assignments,
                  const PreviewSettings& settings)
{
    Parameters parameters = Parameters::LoadPalette(settings.artFolder / "Palette.txt");
    // Set in the same set as the palette, so an assignment can replace a palette value for this
    // preview.
    parameters.SetAll(assignments, {source});
    const Image image = RenderSvg(SvgExpander(settings.artFolder).Expand(source, parameters));
    const Area area = Magnify(image, settings.zoom);
    const Canvas canvas(area.width, area.height);
    Paint(canvas, image, area, settings.zoom);
    Save(canvas, settings.png);
}

void WriteSheet(const std::string& pattern, const PreviewSettings& settings)
{
    std::vector<Cell> cells;
    // This expands the sources of all pictures, so a fault in one that does not match the pattern
    // still stops the sheet.
    for (const Picture& picture : ReadManifests(settings.artFolder).pictures)
    {
        if (!Matches(pattern, picture.path))
            continue;
        const Image image = RenderSvg(picture.svg, picture.crop);
        cells.push_back({picture.id, image, Magnify(image, settings.zoom)});
    }
    if (cells.empty())
        throw BuildError({settings.artFolder}, "no picture matches " + Quote(pattern));

    const Area size = LayOut(cells);
    const Canvas sheet(size.width, size.height);
    // The background must be painted before the cells, which it would otherwise cover. It shows
    // through their transparent texels.
    cairo_set_source_rgb(sheet.GetContext(), 0.2, 0.24, 0.38);
    cairo_paint(sheet.GetContext());
    for (const Cell& cell : cells)
    {
        Paint(sheet, cell.image, cell.area, settings.zoom);
        Label(sheet, cell);
    }
    Save(sheet, settings.png);
}
} // namespace Disc
