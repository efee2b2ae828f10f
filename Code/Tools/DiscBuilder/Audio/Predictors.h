/// Fits the eight predictors of ADPCM to a sound.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Disc
{
constexpr int kSamplesPerFrame = 14;
constexpr int kPredictorCount = 8;
constexpr int kWeightBits = 11;

/// Guesses a sample from the two before it. The weights have kWeightBits fractional bits.
struct Predictor
{
    int weight1 = 0;
    int weight2 = 0;
};

using Predictors = std::array<Predictor, kPredictorCount>;

/// The set that leaves least to be coded when each frame takes the one that suits it best.
Predictors FitPredictors(std::span<const std::int16_t> pcm);
} // namespace Disc
