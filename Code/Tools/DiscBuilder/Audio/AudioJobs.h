/// The disc's music and sound effects.
#pragma once

#include "Tools/DiscBuilder/Build/Job.h"

#include <filesystem>
#include <string>

namespace Disc
{
/// DATA/MUSIC/NAME.DSP for each Music/Name.abc.
std::vector<Job> PlanMusic(const std::filesystem::path& assets);

/// DATA/SOUND/SFX_nn.DSP from Sound/Effects.txt. The files count from 1, the game's samples from 0.
std::vector<Job> PlanSounds(const std::filesystem::path& assets);

/// Where a sample's file is on the disc.
std::string GetEffectPath(int sample);
} // namespace Disc
