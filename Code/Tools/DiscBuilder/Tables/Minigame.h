/// Turns a minigame's source, as Assets/Tables/README.md describes it, into the three files that the game reads.
#pragma once

#include "Tools/DiscBuilder/Build/Job.h"

#include <filesystem>

namespace Disc
{
/// `folder` is the minigame's on the disc, with its closing slash. A source that breaks a rule is a BuildError.
std::vector<DiscFile> MakeMinigame(const std::filesystem::path& source, const std::string& folder);
} // namespace Disc
