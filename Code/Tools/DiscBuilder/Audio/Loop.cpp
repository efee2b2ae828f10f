#include "Tools/DiscBuilder/Audio/Loop.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Disc
{
namespace
{
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.06;
constexpr double kCrossingReachSeconds = 0.002;

/// Lets the gain come back towards 1 only gradually. The second lap carries the end of the first over the seam.
void SlowRecovery(std::vector<double>& gains, double seconds)
{
    const double rate = 1.0 / ToSamples(seconds);
    double current = 1.0;
    for (int lap = 0; lap < 2; ++lap)
    {
        for (double& gain : gains)
            gain = current = std::min(gain, current + (1.0 - current) * rate);
    }
}
} // namespace

Wave FoldIntoLoop(std::span<const float> wave, std::size_t length)
{
    Wave loop(length);
    for (std::size_t i = 0; i < wave.size(); ++i)
        loop[i % length] += wave[i];
    return loop;
}

void StartAtCrossing(Wave& loop)
{
    const auto size = std::ssize(loop);
    const auto at = [&](std::ptrdiff_t i) { return loop[(i % size + size) % size]; };
    // What a click is: a first sample that is large against the step that follows it.
    const auto measureJump = [&](std::ptrdiff_t i) {
        return std::abs(at(i)) / std::max(std::abs(at(i + 1) - at(i)), std::numeric_limits<float>::min());
    };

    std::ptrdiff_t start = 0;
    const auto reach = static_cast<std::ptrdiff_t>(ToSamples(kCrossingReachSeconds));
    for (std::ptrdiff_t distance = 1; distance <= reach; ++distance)
    {
        for (const std::ptrdiff_t candidate : {distance, -distance})
        {
            if (measureJump(candidate) < measureJump(start))
                start = candidate;
        }
    }
    std::ranges::rotate(loop, loop.begin() + (start % size + size) % size);
}

void LimitLoop(Wave& loop, double ceiling)
{
    std::vector<double> gains(loop.size());
    std::ranges::transform(loop, gains.begin(),
                           [&](double sample) { return ceiling / std::max(std::abs(sample), ceiling); });
    SlowRecovery(gains, kReleaseSeconds);
    // An attack is a recovery, backwards.
    std::ranges::reverse(gains);
    SlowRecovery(gains, kAttackSeconds);
    std::ranges::reverse(gains);
    std::ranges::transform(loop, gains, loop.begin(), std::multiplies());
}
} // namespace Disc
