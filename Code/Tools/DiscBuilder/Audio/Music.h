/// Plays and mixes a score of Assets/Music, whose README describes the sources.
#pragma once

#include "Tools/DiscBuilder/Audio/Wave.h"

#include <filesystem>

namespace Disc
{
/// Every piece has this loudness, soft enough that every effect is heard over it, and peaks that leave room for the
/// effects on top.
constexpr double kMusicLoudness = -24.0;
constexpr double kMusicCeiling = -7.0;

/// One lap of the piece, which loops without a seam.
Wave RenderMusic(const std::filesystem::path& score);
} // namespace Disc
