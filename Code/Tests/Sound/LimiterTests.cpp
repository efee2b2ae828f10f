/*
 * Checks the look-ahead limiter by sending whole signals through it and comparing what comes out
 * with what went in. Limit pads a signal with silence, feeds it block by block and returns the
 * delayed output, so a test finds input sample i at output i + kLookAheadSamples. The limiter
 * belongs to the caller and keeps its state between calls, which lets a test read its statistics
 * afterwards or reset it between two signals.
 */
#include "Console/Limiter.h"

#include <gmock/gmock.h>
#include <random>

namespace
{
using Sum = std::array<AXVoice::Stereo, Console::kSoundBlockSamples>;

/// Puts the signal through the limiter, a block at a time, and a block of silence after it to bring out its end.
std::vector<Console::StereoSample> Limit(Limiter& limiter, std::vector<AXVoice::Stereo> signal)
{
    // Rounds to whole blocks and adds silence: 50 full blocks become 52, a single sample becomes 2
    // blocks. At least one block's worth of silence follows the signal, so its delayed end is not
    // lost.
    signal.resize((signal.size() / Console::kSoundBlockSamples + 2) * Console::kSoundBlockSamples);
    std::vector<Console::StereoSample> out(signal.size());
    for (std::size_t i = 0; i < signal.size(); i += Console::kSoundBlockSamples)
        limiter.Process(std::span(signal).subspan(i).first<Console::kSoundBlockSamples>(),
                        std::span(out).subspan(i).first<Console::kSoundBlockSamples>());
    return out;
}

TEST(Limiter, PassesAMixUnderItsCeilingExactlyOnlyOneFrameLate)
{
    std::minstd_rand random(3);
    std::uniform_int_distribution<int> level(-Limiter::kCeiling, Limiter::kCeiling);
    std::vector<AXVoice::Stereo> signal(50 * Console::kSoundBlockSamples);
    std::ranges::generate(signal, [&] { return AXVoice::Stereo{level(random), level(random)}; });
    // The random levels may miss the ceiling, so one frame hits it with both signs. This makes the
    // loudestSum below certain and shows that a sum equal to the ceiling is not limited.
    signal[100] = {Limiter::kCeiling, -Limiter::kCeiling};

    Limiter limiter;
    const std::vector<Console::StereoSample> out = Limit(limiter, signal);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        // The first condition also guards the unsigned subtraction, which would wrap for an i
        // under kLookAheadSamples.
        const AXVoice::Stereo in = i < Limiter::kLookAheadSamples || i - Limiter::kLookAheadSamples >= signal.size()
                                       ? AXVoice::Stereo{}
                                       : signal[i - Limiter::kLookAheadSamples];
        ASSERT_EQ(out[i].left, in.left) << i;
        ASSERT_EQ(out[i].right, in.right) << i;
    }
    const AXMasterStats stats = limiter.TakeStats();
    EXPECT_EQ(stats.frames, 52);
    EXPECT_EQ(stats.limitedFrames, 0);
    EXPECT_EQ(stats.loudestSum, Limiter::kCeiling);
}

/// A steady level in one speaker, and peaks over it in the other: the steady side shows the gain.
TEST(Limiter, TurnsDownAheadOfEveryPeakAndComesBackSmoothly)
{
    constexpr int kSteady = 10000;
    constexpr int kPeakAt = 20 * Console::kSoundBlockSamples;
    constexpr int kSecond = Console::kSoundRate;
    const std::vector<std::pair<int, int>> peaks[] = {
        {{kPeakAt, 40000}},
        {{kPeakAt, 3'000'000}, {kPeakAt + 1, -3'000'000}},
        {{kPeakAt, 100000}, {kPeakAt + 50, 60000}, {kPeakAt + 300, 200000}},
    };
    for (const auto& peaksOfCase : peaks)
    {
        std::vector<AXVoice::Stereo> signal(kSecond, {kSteady, 0});
        for (const auto& [at, level] : peaksOfCase)
            signal[at].right = level;

        Limiter limiter;
        const std::vector<Console::StereoSample> out = Limit(limiter, signal);
        // Drops the delay, so heard[i] is what became of signal[i].
        const auto heard = std::span(out).subspan(Limiter::kLookAheadSamples, signal.size());
        int largestStep = 0;
        for (std::size_t i = 0; i < heard.size(); ++i)
        {
            ASSERT_LE(std::abs(heard[i].right), Limiter::kCeiling) << i;
            if (i > 0)
                largestStep = std::max(largestStep, std::abs(heard[i].left - heard[i - 1].left));
        }
        EXPECT_EQ(heard[kPeakAt - Limiter::kLookAheadSamples - 1].left, kSteady) << "nothing is lowered too soon";
        EXPECT_LT(heard[kPeakAt - 1].left, kSteady) << "both sides are on their way down before the peak";
        // A gain falling from one to nothing in a straight line over the look-ahead would lower
        // kSteady by this much at each sample, so no step, down or up, may be larger.
        EXPECT_LE(largestStep, kSteady / Limiter::kLookAheadSamples);
        const int last = peaksOfCase.back().first;
        EXPECT_LT(heard[last + kSecond / 50].left, kSteady) << "the gain is still coming back 20 ms later";
        EXPECT_EQ(heard[last + kSecond / 2].left, kSteady) << "and has come back exactly within half a second";
        EXPECT_GT(limiter.TakeStats().limitedFrames, 0);
    }
}

TEST(Limiter, ForgetsWhatItHeardWhenReset)
{
    Limiter limiter;
    Limit(limiter, std::vector<AXVoice::Stereo>(1000, {100000, 100000}));
    limiter.Reset();
    // Under a gain still held down by the 100000s, 5 and 6 would come out smaller.
    const std::vector<Console::StereoSample> out = Limit(limiter, {{5, 6}});
    EXPECT_EQ(out[0].left, 0);
    EXPECT_EQ(out[Limiter::kLookAheadSamples].left, 5);
    EXPECT_EQ(out[Limiter::kLookAheadSamples].right, 6);
}
} // namespace
