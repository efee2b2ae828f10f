#include "Tools/DiscBuilder/Audio/Predictors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Disc
{
namespace
{
/// A long sound is judged by an even spread of its frames.
constexpr std::size_t kMaxFramesStudied = 20000;
constexpr int kRefinements = 12;
constexpr double kSplitDistance = 0.05;
/// How far around the nearest fixed-point weights to look for a pair that is stable.
constexpr int kRoundingReach = 2;

struct Weights
{
    double first = 0.0;
    double second = 0.0;
};

constexpr double kSquaredRadius = kLargestPoleRadius * kLargestPoleRadius;
constexpr double kMostSteadyWeight = 1.0 - 1.0 / kLargestSteadyGain;

/// x[n] = a x[n-1] + b x[n-2] has its poles at the roots of z^2 - a z - b. Put z = r w: they lie within r when those of
/// w^2 - (a / r) w - b / r^2 lie within 1, which the Schur-Cohn test gives as |b| <= r^2 and |a| <= (r^2 - b) / r.
/// Those lines bound a triangle with its corners at (0, r^2) and (+-2r, -r^2), whose right corner the limit on the
/// steady gain, a + b <= 1 - 1 / gain, cuts off.
bool IsStable(const Weights& weights)
{
    const auto [a, b] = weights;
    return std::abs(b) <= kSquaredRadius && std::abs(a) * kLargestPoleRadius <= kSquaredRadius - b &&
           a + b <= kMostSteadyWeight;
}

/// Where a + b = kMostSteadyWeight meets the edge a r + b = r^2.
constexpr double kSteadyCornerFirst = (kMostSteadyWeight - kSquaredRadius) / (1.0 - kLargestPoleRadius);

/// In order around the edge.
constexpr std::array<Weights, 4> kStableCorners = {{
    {0.0, kSquaredRadius},
    {kSteadyCornerFirst, kMostSteadyWeight - kSteadyCornerFirst},
    {kMostSteadyWeight + kSquaredRadius, -kSquaredRadius},
    {-2.0 * kLargestPoleRadius, -kSquaredRadius},
}};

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

    /// Least squares, among the weights that are stable. Padding the diagonal gives silence and constant levels an
    /// answer too.
    Weights Solve() const
    {
        const Products padded = Pad();
        const double determinant = padded.p11 * padded.p22 - p12 * p12;
        const Weights best = {(p01 * padded.p22 - p02 * p12) / determinant,
                              (p02 * padded.p11 - p01 * p12) / determinant};
        if (IsStable(best))
            return best;
        // The error is a bowl, so outside the stable weights its least lies on their edge.
        Weights onEdge;
        for (std::size_t i = 0; i < kStableCorners.size(); ++i)
        {
            const Weights candidate =
                padded.SolveAlong(kStableCorners[i], kStableCorners[(i + 1) % kStableCorners.size()]);
            if (i == 0 || padded.GetError(candidate) < padded.GetError(onEdge))
                onEdge = candidate;
        }
        return onEdge;
    }

private:
    Products Pad() const
    {
        const double padding = 1.0 + 1e-9 * p11;
        return {p01, p02, p11 + padding, p12, p22 + padding};
    }

    /// The least error on the line from one pair of weights to another.
    Weights SolveAlong(const Weights& from, const Weights& to) const
    {
        const double da = to.first - from.first;
        const double db = to.second - from.second;
        const double curvature = da * (da * p11 + db * p12) + db * (da * p12 + db * p22);
        const double slope =
            da * (from.first * p11 + from.second * p12 - p01) + db * (from.first * p12 + from.second * p22 - p02);
        const double along = std::clamp(-slope / curvature, 0.0, 1.0);
        return {from.first + along * da, from.second + along * db};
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

constexpr double kWeightScale = 1 << kWeightBits;

/// The nearest fixed-point pair may lie just outside the stable weights, so the nearest that lies inside is taken.
Predictor ToFixed(const Weights& weights)
{
    const int first = static_cast<int>(std::lround(weights.first * kWeightScale));
    const int second = static_cast<int>(std::lround(weights.second * kWeightScale));
    Predictor nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (int i = first - kRoundingReach; i <= first + kRoundingReach; ++i)
    {
        for (int j = second - kRoundingReach; j <= second + kRoundingReach; ++j)
        {
            const Weights fixed = {i / kWeightScale, j / kWeightScale};
            const double distance = std::hypot(fixed.first - weights.first, fixed.second - weights.second);
            if (IsStable(fixed) && distance < nearestDistance)
            {
                nearest = {i, j};
                nearestDistance = distance;
            }
        }
    }
    return nearest;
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
    std::ranges::transform(weights, predictors.begin(), ToFixed);
    return predictors;
}
} // namespace Disc
