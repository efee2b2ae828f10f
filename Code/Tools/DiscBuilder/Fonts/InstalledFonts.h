/// Finds the outline fonts of this machine through Fontconfig, wherever the system keeps them.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <string_view>

namespace Disc
{
/// By the name of its file, since asking for a family would bring a substitute for one that is missing. `where` is
/// blamed if it is not installed.
std::filesystem::path FindInstalledFont(std::string_view fileName, const Location& where);
} // namespace Disc
