/// Makes the game's sound files: a 96-byte header, then 4-bit DSP-ADPCM.
#pragma once

#include "Tools/Common/Bytes.h"

#include <span>

namespace Disc
{
struct EncodedSound
{
    Bytes file;
    /// Of what a decoder will make of the file, in decibels.
    double signalToNoise = 0.0;
};

/// The sound is at the mixer's rate, and has at least two samples. A loop goes back to the first of them.
EncodedSound EncodeDsp(std::span<const std::int16_t> pcm, bool loop);
} // namespace Disc
