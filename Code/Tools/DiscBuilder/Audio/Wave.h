/// Mono sound at the mixer's rate, with 1 as full scale, and the plainest things to do with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Disc
{
using Wave = std::vector<float>;

constexpr int kSampleRate = 32000;

std::size_t ToSamples(double seconds);
double ToSeconds(std::size_t samples);

double ToGain(double decibels);
double ToDecibels(double gain);

float GetPeak(std::span<const float> wave);
void Amplify(std::span<float> wave, double gain);

/// Adds a wave to the mix from the given sample on, lengthening the mix if need be.
void MixInto(Wave& mix, std::span<const float> wave, double gain, std::size_t start = 0);

/// Both are smooth, and bring the outermost sample to exactly 0.
void FadeIn(std::span<float> wave, double seconds);
void FadeOut(std::span<float> wave, double seconds);

std::vector<std::int16_t> ToPcm(std::span<const float> wave);
} // namespace Disc
