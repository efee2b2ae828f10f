/// Plays and mixes a score of Assets/Music, whose README describes the sources.
#pragma once

#include "Tools/DiscBuilder/Audio/Wave.h"

#include <filesystem>

namespace Disc
{
/// Every piece has this loudness, and peaks that leave room for the effects on top.
constexpr double kMusicLoudness = -20.0;
constexpr double kMusicCeiling = -7.0;

/// One lap of the piece, which loops without a seam.
Wave RenderMusic(const std::filesystem::path& score);
} // namespace Disc
