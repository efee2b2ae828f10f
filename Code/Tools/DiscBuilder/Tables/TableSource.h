/// Reads a table's source, as Assets/Tables/README.md describes it.
#pragma once

#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Tables/TableDesign.h"

namespace Disc
{
/// The table in one of the four modes that the menus offer. Its place in its theme, from 0, decides its letters.
TableDesign ReadTable(const std::filesystem::path& source, EGameMode mode, int tableNumber);
} // namespace Disc
