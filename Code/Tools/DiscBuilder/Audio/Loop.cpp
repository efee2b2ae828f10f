#include "Tools/DiscBuilder/Audio/Loop.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Disc
{
namespace
{
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.06;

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
