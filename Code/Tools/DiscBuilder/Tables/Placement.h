/// The ways in which a source says where its objects go: points, rows, arcs, rings and grids.
#pragma once

#include "Tools/DiscBuilder/Tables/Arguments.h"

namespace Disc
{
/// Takes all the rest of the line, which may hold several placements.
std::vector<Point> TakePlaces(Arguments& arguments);
} // namespace Disc
