/// Pitches are MIDI keys, and fractions of them: 12 to the octave, with 60 as middle C.
#pragma once

#include <cmath>

namespace Disc
{
constexpr int kOctave = 12;
constexpr int kConcertKey = 69;
constexpr double kConcertHertz = 440.0;

inline double ToHertz(double pitch)
{
    return kConcertHertz * std::exp2((pitch - kConcertKey) / kOctave);
}

inline double ToPitch(double hertz)
{
    return kConcertKey + kOctave * std::log2(hertz / kConcertHertz);
}
} // namespace Disc
