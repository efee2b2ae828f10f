/// A table as the two files that the game reads.
#pragma once

#include "Tools/DiscBuilder/Tables/TableDesign.h"

namespace Disc
{
/// TABLEPARAMS.TXT
std::string WriteTableParams(const TableDesign& table);
/// GAMEOBJECTS.TXT
std::string WriteGameObjects(const TableDesign& table);
} // namespace Disc
