/// Reads what the music needs of a standard MIDI file: notes, instruments, one tempo and one metre.
#pragma once

#include "Tools/DiscBuilder/Audio/Track.h"
#include "Tools/DiscBuilder/Build/BuildError.h"

#include <cstdint>
#include <span>

namespace Disc
{
struct Performance
{
    /// Those that have notes, in the file's order.
    std::vector<Track> tracks;
    /// To the end of the last bar that has a note in it.
    double seconds = 0.0;
};

/// Faults are blamed on the source that the file was made from.
Performance ReadMidi(std::span<const std::uint8_t> file, const Location& source);
} // namespace Disc
