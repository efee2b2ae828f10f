/// Finds the places among walls and unbreakable objects that a bean can get into, but not fall out of.
#pragma once

#include "Tools/DiscBuilder/Tables/TableDesign.h"

#include <span>

namespace Disc
{
/// The lowest such place, if there is one.
std::optional<Point> FindPocket(std::span<const Piece> pieces);
} // namespace Disc
