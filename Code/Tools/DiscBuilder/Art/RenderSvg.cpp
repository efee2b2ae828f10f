/*
 * Turns an expanded document into texels: librsvg parses the text, the size and the crop are
 * checked, and cairo draws the wanted area on a canvas of just that size. The order matters, since
 * the default area comes from the document's own size, and colours are bled only once the texels
 * are final. Faults are thrown as BuildErrors, with the line in the sources where librsvg names
 * one.
 */
#include "Tools/DiscBuilder/Art/RenderSvg.h"

#include "Tools/DiscBuilder/Art/Canvas.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <cmath>
#include <librsvg/rsvg.h>

namespace Disc
{
namespace
{
constexpr double kMaxSize = 4096;

/// librsvg says "... on line 12 column 5 of data: <fault>" of the expanded text; the artist wants the source's line.
[[noreturn]] void Fail(const SvgDocument& document, GError* reported)
{
    constexpr std::string_view kBeforeLine = " on line ";
    // Takes over the error and frees it on leaving. The message is a view into it, so the text is
    // copied into the exception before that. The error may be null, which gives the general
    // message.
    const Handle<GError, g_error_free> error(reported);
    const std::string_view message = error ? Trim(error->message) : "cannot be rendered";
    const std::size_t place = message.find(kBeforeLine);
    if (place == std::string_view::npos)
        throw BuildError({document.GetSource()}, std::string(message));

    const auto [line, rest] = SplitFirstWord(message.substr(place + kBeforeLine.size()));
    // What stands between the line number and the first colon, such as the column, is dropped, as
    // it counts in the expanded text.
    throw BuildError(document.Locate(ParseInteger(line, {document.GetSource()})),
                     std::string(Trim(rest.substr(rest.find(':') + 1))));
}
} // namespace

Image RenderSvg(const SvgDocument& document, const std::optional<Area>& crop)
{
    const std::string& text = document.GetText();
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!svg)
        Fail(document, error);

    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height) ||
        std::min(viewport.width, viewport.height) < 1 || std::max(viewport.width, viewport.height) > kMaxSize)
        throw BuildError({document.GetSource()}, "<svg> needs a width and a height, from 1 to 4096");

    const Area area = crop.value_or(
        Area{0, 0, static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height))});
    // The width is subtracted on the right, in floating point, so a huge crop cannot overflow an
    // int. In a picture 64 wide, a crop 16 wide fits at x = 48 but not at 49.
    if (area.x < 0 || area.y < 0 || area.width < 1 || area.height < 1 || area.x > viewport.width - area.width ||
        area.y > viewport.height - area.height)
        throw BuildError({document.GetSource()}, "the crop is not inside the picture");

    const Canvas canvas(area.width, area.height);
    // Moves the corner of the crop to the canvas's origin. The viewport stays that of the whole
    // picture, because librsvg would scale the document to fit a smaller one.
    cairo_translate(canvas.GetContext(), -area.x, -area.y);
    // The error is still null here, as GLib requires, because a failed parse has already thrown.
    if (!rsvg_handle_render_document(svg.get(), canvas.GetContext(), &viewport, &error))
        Fail(document, error);
    Image image = canvas.ToImage();
    // Done after cropping, so colours from outside the crop do not bleed into its edge.
    image.BleedColours();
    return image;
}
} // namespace Disc
