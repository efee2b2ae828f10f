/// Work on a wave whose end runs straight into its start.
#pragma once

#include "Tools/DiscBuilder/Audio/Wave.h"

namespace Disc
{
/// Cuts the wave to a length, and adds whatever rings on past that to the start, where it will be heard on the next
/// lap.
Wave FoldIntoLoop(std::span<const float> wave, std::size_t length);

/// Turns the loop to start where it crosses zero, a moment from its start, so that the piece does not begin with a
/// click. It is heard as before, only starting a little early or late.
void StartAtCrossing(Wave& loop);

/// Turns the loop down smoothly around each peak that exceeds the ceiling, across the seam as anywhere else.
void LimitLoop(Wave& loop, double ceiling);
} // namespace Disc
