/// Makes the game's sound files: a 96-byte header, then 4-bit DSP-ADPCM.
#pragma once

#include "Tools/Common/Bytes.h"

#include <span>

namespace Disc
{
/// Four bits a sample turn the brightest sounds into hiss, so the very top is left out of all that is encoded.
constexpr double kHighestHertz = 12000.0;

struct EncodedSound
{
    Bytes file;
    /// Of what a decoder will make of the file, in decibels.
    double signalToNoise = 0.0;
};

/// The sound is at the mixer's rate, and has at least two samples. A loop goes back to the first of them, which is best
/// near zero: the first frame is coded as if silence came before it.
EncodedSound EncodeDsp(std::span<const std::int16_t> pcm, bool loop);
} // namespace Disc
