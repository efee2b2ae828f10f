#include "Tools/DiscBuilder/Audio/Predictors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Disc
{
namespace
{
/// A long sound is judged by an even spread of its frames.
constexpr std::size_t kMaxFramesStudied = 20000;
constexpr int kRefinements = 12;
constexpr double kSplitDistance = 0.05;
constexpr double kMaxWeight = 4.0;

struct Weights
{
    double first = 0.0;
    double second = 0.0;
};

/// Sums of products of each sample (0) and the two before it (1 and 2): all that a predictor's error depends on.
struct Products
{
    double p01 = 0.0;
    double p02 = 0.0;
    double p11 = 0.0;
    double p12 = 0.0;
    double p22 = 0.0;

    void Add(const Products& other)
    {
        p01 += other.p01;
        p02 += other.p02;
        p11 += other.p11;
        p12 += other.p12;
        p22 += other.p22;
    }

    /// The squared error, less a part that is the same for all weights.
    double GetError(const Weights& weights) const
    {
        const auto [a, b] = weights;
        return a * (a * p11 - 2 * p01) + b * (b * p22 - 2 * p02) + 2 * a * b * p12;
    }

    /// Least squares. Padding the diagonal gives silence and constant levels an answer too.
    Weights Solve() const
    {
        const double padding = 1.0 + 1e-9 * p11;
        const double d11 = p11 + padding;
        const double d22 = p22 + padding;
        const double determinant = d11 * d22 - p12 * p12;
        return {(p01 * d22 - p02 * p12) / determinant, (p02 * d11 - p01 * p12) / determinant};
    }
};

std::vector<Products> StudyFrames(std::span<const std::int16_t> pcm)
{
    const std::size_t stride = (pcm.size() / kSamplesPerFrame / kMaxFramesStudied + 1) * kSamplesPerFrame;
    std::vector<Products> frames;
    for (std::size_t start = 0; start < pcm.size(); start += stride)
    {
        Products& frame = frames.emplace_back();
        for (std::size_t i = std::max<std::size_t>(start, 2); i < std::min(start + kSamplesPerFrame, pcm.size()); ++i)
        {
            const double s0 = pcm[i];
            const double s1 = pcm[i - 1];
            const double s2 = pcm[i - 2];
            frame.Add({s0 * s1, s0 * s2, s1 * s1, s1 * s2, s2 * s2});
        }
    }
    return frames;
}

/// Gives each frame to its best predictor, and then fits each predictor to its frames.
void Refine(std::vector<Weights>& predictors, const std::vector<Products>& frames)
{
    std::vector<Products> groups(predictors.size());
    for (const Products& frame : frames)
    {
        const auto best = std::ranges::min_element(predictors, {}, [&](const Weights& w) { return frame.GetError(w); });
        groups[best - predictors.begin()].Add(frame);
    }
    std::ranges::transform(groups, predictors.begin(), &Products::Solve);
}

int ToFixed(double weight)
{
    return static_cast<int>(std::lround(std::clamp(weight, -kMaxWeight, kMaxWeight) * (1 << kWeightBits)));
}
} // namespace

Predictors FitPredictors(std::span<const std::int16_t> pcm)
{
    const std::vector<Products> frames = StudyFrames(pcm);
    std::vector<Weights> weights(1);
    Refine(weights, frames);
    while (weights.size() < kPredictorCount)
    {
        for (const Weights& parent : std::vector(weights))
            weights.push_back({parent.first + kSplitDistance, parent.second - kSplitDistance});
        for (int round = 0; round < kRefinements; ++round)
            Refine(weights, frames);
    }

    Predictors predictors;
    std::ranges::transform(weights, predictors.begin(), [](const Weights& w) {
        return Predictor{ToFixed(w.first), ToFixed(w.second)};
    });
    return predictors;
}
} // namespace Disc
