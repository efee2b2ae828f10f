/// Plays notes on the instruments of the soundfont, dry and in mono.
#pragma once

#include "Tools/DiscBuilder/Audio/Track.h"
#include "Tools/DiscBuilder/Audio/Wave.h"

namespace Disc
{
/// The wave goes on for some seconds after the last note, so that it has rung out.
Wave PlayTrack(const Track& track);
} // namespace Disc
