/// The jobs that make the disc's fonts from Assets/Fonts.
#pragma once

#include "Tools/DiscBuilder/Build/Job.h"

#include <filesystem>

namespace Disc
{
std::vector<Job> PlanFonts(const std::filesystem::path& assets);
} // namespace Disc
