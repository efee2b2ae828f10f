/// The room that the music and the effects are played in.
#pragma once

#include "Tools/DiscBuilder/Audio/Wave.h"

namespace Disc
{
/// The echoes alone, at about the loudness of the wave. They take so many seconds more to fall by 60 dB.
Wave Reverberate(std::span<const float> wave, double seconds);
} // namespace Disc
