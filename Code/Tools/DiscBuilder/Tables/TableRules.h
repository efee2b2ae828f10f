/// What the game needs of a table, so that it can be shown, won and never hangs.
#pragma once

#include "Tools/DiscBuilder/Tables/TableDesign.h"

namespace Disc
{
/// Throws a BuildError for the first rule that the table breaks.
void CheckTable(const TableDesign& table);
} // namespace Disc
