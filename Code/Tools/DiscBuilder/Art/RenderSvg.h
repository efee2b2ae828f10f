/// Renders plain SVG with librsvg, one texel to a unit.
#pragma once

#include "Tools/DiscBuilder/Art/Image.h"
#include "Tools/DiscBuilder/Art/SvgDocument.h"

#include <optional>

namespace Disc
{
/// Renders the whole document, or only the area `crop` of it.
Image RenderSvg(const SvgDocument& document, const std::optional<Area>& crop = {});
} // namespace Disc
