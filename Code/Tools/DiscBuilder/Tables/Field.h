/// The shapes of the playing field and of the objects on it, as the game has them.
#pragma once

#include "Tools/DiscBuilder/Tables/TableDesign.h"

namespace Disc
{
inline constexpr double kBeanRadius = 25;
inline constexpr Point kFieldSize{800, 1200};

/// The walls, the ceiling and the two corner spheres.
const Shape& GetWalls();
bool IsBetweenWalls(Point point);
/// Where the barrel can swing.
const Shape& GetCannonSweep();

/// What a bean touches.
Shape GetCollisionShape(const Piece& piece);
/// What the player sees.
Shape GetPictureShape(const Piece& piece);
} // namespace Disc
