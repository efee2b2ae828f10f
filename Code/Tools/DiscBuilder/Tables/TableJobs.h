/// The tables in every mode, and the minigames.
#pragma once

#include "Tools/DiscBuilder/Build/Job.h"

#include <filesystem>

namespace Disc
{
/// A theme that lacks a table or its minigame is a BuildError.
std::vector<Job> PlanTables(const std::filesystem::path& assets);
} // namespace Disc
