/// How loud a wave seems, in decibels from full scale, after the broadcasters' recommendation (ITU-R BS.1770).
#pragma once

#include "Tools/DiscBuilder/Audio/Wave.h"

namespace Disc
{
/// Of the whole, leaving out its pauses. Silence gives minus infinity.
double MeasureLoudness(std::span<const float> wave);

/// Of the loudest tenth of a second, which suits a short sound.
double MeasureLoudestMoment(std::span<const float> wave);

/// Of the middle tenth of a second, as loud as half the others: what a piece sounds like most of the time.
double MeasureTypicalMoment(std::span<const float> wave);
} // namespace Disc
