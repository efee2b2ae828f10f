#include "Tools/DiscBuilder/Audio/Loudness.h"

#include "Tools/DiscBuilder/Audio/Filter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Disc
{
namespace
{
// The ear makes little of deep bass, and the head lifts the treble.
constexpr double kRumbleHertz = 38.0;
constexpr double kRumbleQ = 0.5;
constexpr double kShelfHertz = 1682.0;
constexpr double kShelfGain = 1.585;
constexpr double kOffsetDecibels = -0.691;

constexpr int kHopsPerWindow = 4;
constexpr double kProgrammeWindow = 0.4;
constexpr double kMomentWindow = 0.1;
/// A window that has less than this share of the mean power is a pause.
constexpr double kPauseShare = 0.1;

/// The weighted power in each of a run of overlapping windows. There is always at least one.
std::vector<double> MeasureWindows(std::span<const float> wave, double seconds)
{
    const std::size_t hop = ToSamples(seconds / kHopsPerWindow);
    std::vector<double> energies(wave.size() / hop + kHopsPerWindow);
    Filter rumble(kRumbleHertz, kRumbleQ);
    Filter shelf(kShelfHertz, Filter::kFlat);
    const double bandGain = std::sqrt(kShelfGain) / Filter::kFlat;
    for (std::size_t i = 0; i < wave.size(); ++i)
    {
        const auto [low, band, high] = shelf.Step(rumble.Step(wave[i]).high);
        const double weighted = low + bandGain * band + kShelfGain * high;
        energies[i / hop] += weighted * weighted;
    }

    std::vector<double> powers;
    for (auto first = energies.begin(); energies.end() - first >= kHopsPerWindow; ++first)
        powers.push_back(std::accumulate(first, first + kHopsPerWindow, 0.0) / (hop * kHopsPerWindow));
    return powers;
}

double Mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double ToLoudness(double power)
{
    return kOffsetDecibels + ToDecibels(std::sqrt(power));
}
} // namespace

double MeasureLoudness(std::span<const float> wave)
{
    std::vector<double> powers = MeasureWindows(wave, kProgrammeWindow);
    // An instrument may rest for most of a piece, so the first mean is too low to tell its pauses by.
    for (int pass = 0; pass < 2; ++pass)
        std::erase_if(powers, [gate = kPauseShare * Mean(powers)](double power) { return power < gate; });
    return ToLoudness(Mean(powers));
}

double MeasureLoudestMoment(std::span<const float> wave)
{
    return ToLoudness(std::ranges::max(MeasureWindows(wave, kMomentWindow)));
}

double MeasureTypicalMoment(std::span<const float> wave)
{
    std::vector<double> powers = MeasureWindows(wave, kMomentWindow);
    const auto middle = powers.begin() + std::ssize(powers) / 2;
    std::ranges::nth_element(powers, middle);
    return ToLoudness(*middle);
}
} // namespace Disc
