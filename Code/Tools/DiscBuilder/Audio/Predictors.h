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

/// Every predictor's poles lie at most this far from the centre. A decoder that rounds otherwise, or a damaged byte,
/// then leaves an error that dies away instead of one that grows to full scale.
constexpr double kLargestPoleRadius = 0.97;
/// A steady error in the prediction, such as that of a decoder that rounds down, builds up to at most this many times
/// itself: the gain at 0 Hz, 1 / (1 - weight1 - weight2), is held to it.
constexpr double kLargestSteadyGain = 256.0;

/// The set that leaves least to be coded when each frame takes the one that suits it best.
Predictors FitPredictors(std::span<const std::int16_t> pcm);
} // namespace Disc
