/*
 * Amplify and the fades change the caller's samples in place, MixInto can also lengthen its mix,
 * and ToPcm makes a new vector. Both fades share one curve, run from opposite ends of the wave.
 */
#include "Tools/DiscBuilder/Audio/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Disc
{
namespace
{
template <typename Iterator>
void Fade(Iterator sample, std::size_t length)
{
    // With a length of 4 the factors are 0, 0.15, 0.5 and 0.85, and the sample after the fade
    // keeps its full level.
    for (std::size_t i = 0; i < length; ++i, ++sample)
        *sample *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / length);
}
} // namespace

std::size_t ToSamples(double seconds)
{
    return std::lround(seconds * kSampleRate);
}

double ToSeconds(std::size_t samples)
{
    return static_cast<double>(samples) / kSampleRate;
}

double ToGain(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

double ToDecibels(double gain)
{
    return 20.0 * std::log10(gain);
}

float GetPeak(std::span<const float> wave)
{
    float peak = 0.0f;
    for (const float sample : wave)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(std::span<float> wave, double gain)
{
    for (float& sample : wave)
        sample *= gain;
}

void MixInto(Wave& mix, std::span<const float> wave, double gain, std::size_t start)
{
    // The mix never shrinks, and its new samples start at 0. The wave must not be a view of the
    // mix, since resizing can move the samples.
    mix.resize(std::max(mix.size(), start + wave.size()));
    for (std::size_t i = 0; i < wave.size(); ++i)
        mix[start + i] += wave[i] * gain;
}

void FadeIn(std::span<float> wave, double seconds)
{
    Fade(wave.begin(), std::min(ToSamples(seconds), wave.size()));
}

void FadeOut(std::span<float> wave, double seconds)
{
    Fade(wave.rbegin(), std::min(ToSamples(seconds), wave.size()));
}

std::vector<std::int16_t> ToPcm(std::span<const float> wave)
{
    std::vector<std::int16_t> pcm(wave.size());
    // Clamping comes first, as a sample of 1.5 would not fit 16 bits: it becomes 32767, and -1
    // becomes -32767.
    std::ranges::transform(wave, pcm.begin(),
                           [](float sample) { return std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX); });
    return pcm;
}
} // namespace Disc
