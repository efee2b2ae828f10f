/*
 * Times the limiter alone: the random stereo blocks are made before the timed loop, which then
 * feeds them to a single limiter round and round. The share of frames that had to be turned down
 * is reported as a counter.
 */
#include "Benchmarks/Benchmarks.h"
#include "Console/Limiter.h"

#include <random>

void MasterStage(benchmark::State& state)
{
    // A sum that stays under the ceiling, or one that is over it in every block.
    const int level = state.range(0) == 0 ? Limiter::kCeiling : 4 * Limiter::kCeiling;
    constexpr int kBlocks = 64;
    // The fixed seed gives repeated runs the same blocks.
    std::minstd_rand random(1);
    std::uniform_int_distribution<int> sample(-level, level);
    std::vector<std::array<AXVoice::Stereo, Console::kSoundBlockSamples>> sums(kBlocks);
    for (auto& sum : sums)
        std::ranges::generate(sum, [&] { return AXVoice::Stereo{sample(random), sample(random)}; });

    Limiter limiter;
    std::array<Console::StereoSample, Console::kSoundBlockSamples> out;
    std::size_t block = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        limiter.Process(sums[block], out);
        benchmark::DoNotOptimize(out);
        block = (block + 1) % sums.size();
    }
    state.counters["LimitedShare"] = static_cast<double>(limiter.TakeStats().limitedFrames) / state.iterations();
}
