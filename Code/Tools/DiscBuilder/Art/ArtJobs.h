/// The jobs that make the disc's pictures and resource lists from Assets/Art.
#pragma once

#include "Tools/DiscBuilder/Build/Job.h"

#include <filesystem>

namespace Disc
{
std::vector<Job> PlanArt(const std::filesystem::path& assets);
} // namespace Disc
