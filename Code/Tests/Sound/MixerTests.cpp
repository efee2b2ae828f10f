/*
 * Drives the sound mixer through its AX and MIX calls and compares the samples it puts out with
 * values worked out beforehand. The fixture starts both for each test; Start acquires a voice,
 * gives it its address and decoder state and sets it running, and Listen or MixLeft mixes blocks
 * until the wanted samples have come through the output delay. A voice moves on only as blocks are
 * mixed or skipped, so settings made between Start and the next Listen hold from its first sample.
 */
#include "Console/AX.h"
#include "Console/AXVoice.h"
#include "Console/Host/SoundSource.h"
#include "Console/Limiter.h"
#include "Console/MIX.h"

#include <gmock/gmock.h>
#include <random>

using testing::ElementsAreArray;

namespace
{
using Block = std::array<Console::StereoSample, Console::kSoundBlockSamples>;

/// Two frames: the samples 16, 32, -16, 112, -128 and zeros as they stand, then a frame that adds 1 to each sample's
/// predecessor.
constexpr std::array<std::uint8_t, 16> kTwoFrames = {0x04, 0x12, 0xF7, 0x80, 0,    0,    0,    0,
                                                     0x10, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
constexpr AXAdpcm kTwoFramesAdpcm = {{0, 0, 2048, 0}, {0x04, 0, 0}};

class Mixer : public testing::Test
{
protected:
    Mixer() { Restart(); }
    ~Mixer() override { AXQuit(); }

    // Also run in the middle of a test, to bring a second run to the same starting point as the
    // first.
    static void Restart()
    {
        AXInitSpecifyMem(AX_MAX_VOICES);
        MIXInitSpecifyMem();
    }

    static AXVoice& Start(const AXAddress& address, const AXAdpcm& adpcm = kTwoFramesAdpcm)
    {
        AXVoice& voice = *AXAcquireVoice(1, nullptr);
        AXSetVoiceAddr(voice, address);
        AXSetVoiceAdpcm(voice, adpcm);
        AXSetVoiceState(voice, AX_STATE_RUN);
        return voice;
    }

    /// What the voices play over the next samples. The mix comes out late, so as much more is mixed, and dropped.
    static std::vector<Console::StereoSample> Listen(int count = Console::kSoundBlockSamples)
    {
        std::vector<Console::StereoSample> heard;
        // Whole blocks are mixed, so the voices may move on further than count. What lies beyond
        // is dropped, and the next call need not carry on exactly where this one ended.
        while (std::ssize(heard) < count + AX_OUTPUT_DELAY)
        {
            Block block;
            Console::MixSoundBlock(block);
            heard.insert(heard.end(), block.begin(), block.end());
        }
        heard.erase(heard.begin(), heard.begin() + AX_OUTPUT_DELAY);
        heard.resize(count);
        return heard;
    }

    static std::vector<int> MixLeft(int count = Console::kSoundBlockSamples)
    {
        std::vector<int> left;
        for (const Console::StereoSample& sample : Listen(count))
            left.push_back(sample.left);
        return left;
    }
};

/// Frames that hold 4096 throughout.
std::vector<std::uint8_t> MakeLevel(int frames)
{
    std::vector<std::uint8_t> data;
    for (int frame = 0; frame < frames; ++frame)
        data.insert(data.end(), {0x0A, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44});
    return data;
}
constexpr int kLevel = 4096;
constexpr AXAdpcm kLevelAdpcm = {{}, {0x0A, 0, 0}};

TEST_F(Mixer, DecodesUpToTheEndAddressAndStops)
{
    const AXVoice& voice = Start({kTwoFrames, false, 2, 20, 2});
    // Addresses count half bytes, and each 16 of them begin with a header of two. So 2 to 15 give
    // 14 samples and 18 to 20 give 1, 2, 3: the end address itself is played, which makes 17
    // samples, and then there is silence.
    EXPECT_THAT(MixLeft(19), ElementsAreArray({16, 32, -16, 112, -128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0}));
    EXPECT_EQ(AXGetVoiceState(voice), AX_STATE_STOP);
}

TEST_F(Mixer, LoopsFromTheMiddleOfAFrameWithTheLoopContext)
{
    AXVoice& voice = Start({kTwoFrames, true, 20, 22, 18}, {kTwoFramesAdpcm.coefficients, {0x10, 0, 0}});
    AXSetVoiceAdpcmLoop(voice, {0x10, 50, 0});
    // After 1, 2, 3, 4, 5, which it fades in with.
    const std::vector<int> heard = MixLeft(AXVoice::kFadeSamples + 6);
    // Addresses 18 to 22 give 1 to 5, then 20 to 22 repeat as 51, 52, 53, because the loop context
    // puts 50 before each pass. The last six begin with 52 since kFadeSamples - 5 leaves a
    // remainder of 1 when divided by 3; another fade length can shift this order.
    EXPECT_THAT(std::span(heard).last(6), ElementsAreArray({52, 53, 51, 52, 53, 51}));
}

TEST_F(Mixer, ConvertsRatesLinearly)
{
    AXSetVoiceSrc(Start({kTwoFrames, false, 2, 15, 2}), AX_UNITY_RATIO / 2);
    // At half the rate every second sample is the mean of its neighbours: 24 from 16 and 32, 8
    // from 32 and -16, 48 from -16 and 112.
    EXPECT_THAT(MixLeft(6), ElementsAreArray({16, 24, 32, 8, -16, 48}));
}

TEST_F(Mixer, AppliesMixEnvelopeAndPan)
{
    for (const MIXSoundMode mode : {MIX_SOUND_MODE_STEREO, MIX_SOUND_MODE_MONO})
    {
        AXVoice& voice = Start({kTwoFrames, false, 2, 15, 2});
        AXSetVoiceMix(voice, AX_UNITY_VOLUME / 2, AX_UNITY_VOLUME);
        AXSetVoiceVe(voice, AX_UNITY_VOLUME / 2);
        MIXSetSoundMode(mode);
        MIXSetPan(voice, 0);
        MIXUpdateSettings();
        const Console::StereoSample first = Listen().front();
        // The first sample is 16. The mix and the envelope each halve the left to 4, while the
        // right is halved by the envelope alone, to 8. Pan 0 silences the right in stereo and has
        // no effect in mono.
        EXPECT_EQ(first.left, 4);
        EXPECT_EQ(first.right, mode == MIX_SOUND_MODE_MONO ? 8 : 0);
    }
}

TEST_F(Mixer, HoldsEveryVoiceAtOnceUnderFullScaleWithoutWrapping)
{
    constexpr std::array<std::uint8_t, 2> kLoud = {0x0C, 0x78};
    // Throws away what was counted earlier, so the statistics taken below cover these voices
    // alone.
    AXTakeMasterStats();
    for (int i = 0; i < AX_MAX_VOICES; ++i)
        Start({kLoud, false, 2, 3, 2});
    const std::vector<int> heard = MixLeft(2);
    EXPECT_GT(heard[0], 0);
    EXPECT_LT(heard[1], 0);
    EXPECT_THAT(heard, testing::Each(testing::AllOf(testing::Ge(-Limiter::kCeiling), testing::Le(Limiter::kCeiling))));

    const AXMasterStats stats = AXTakeMasterStats();
    // The second sample is INT16_MIN in each voice, so the sum before limiting is 32768 times the
    // number of voices, kept as a magnitude.
    EXPECT_EQ(stats.loudestSum, AX_MAX_VOICES * -INT16_MIN);
    EXPECT_GT(stats.limitedFrames, 0);
}

TEST_F(Mixer, ALoopFadesInAndAVoiceThatIsCutFadesOutWithinAFrame)
{
    constexpr int kFrames = 40;
    const std::vector<std::uint8_t> data = MakeLevel(kFrames);
    const AXAddress address = {data, false, 2, kFrames * 16 - 1, 2};
    const auto falling = [](const std::vector<int>& heard) {
        for (int i = 0; i < AXVoice::kFadeSamples; ++i)
        {
            if (heard[i] != kLevel * (AXVoice::kFadeSamples - i) / AXVoice::kFadeSamples)
                return false;
        }
        return std::ranges::all_of(std::span(heard).subspan(AXVoice::kFadeSamples), [](int s) { return s == 0; });
    };

    AXVoice& once = Start(address, kLevelAdpcm);
    EXPECT_EQ(MixLeft(1).front(), kLevel) << "an attack is kept";
    AXSetVoiceState(once, AX_STATE_STOP);
    EXPECT_TRUE(falling(MixLeft(2 * AXVoice::kFadeSamples)));

    AXAddress looped = address;
    looped.loop = true;
    AXVoice& loop = Start(looped, kLevelAdpcm);
    const std::vector<int> rising = MixLeft(2 * AXVoice::kFadeSamples);
    for (int i = 0; i < AXVoice::kFadeSamples; ++i)
        EXPECT_EQ(rising[i], kLevel * (i + 1) / AXVoice::kFadeSamples) << i;
    EXPECT_EQ(rising.back(), kLevel);

    // A voice that is freed while it sounds fades too, and no longer needs its data.
    std::vector<std::uint8_t> owned = MakeLevel(kFrames);
    AXVoice& freed = Start({owned, true, 2, kFrames * 16 - 1, 2}, kLevelAdpcm);
    AXFreeVoice(loop);
    // Long enough for the fade of loop to end and for freed to rise to its full level, so the fall
    // heard next belongs to freed alone.
    MixLeft(2 * AXVoice::kFadeSamples);
    AXFreeVoice(freed);
    owned = {};
    EXPECT_TRUE(falling(MixLeft(2 * AXVoice::kFadeSamples)));
}

TEST_F(Mixer, AFrameThatNobodyHearsTakesTheLateMixAndTheFadesWithIt)
{
    constexpr int kFrames = 40;
    const std::vector<std::uint8_t> data = MakeLevel(kFrames);
    AXVoice& voice = Start({data, true, 2, kFrames * 16 - 1, 2}, kLevelAdpcm);
    ASSERT_EQ(MixLeft(2 * AXVoice::kFadeSamples).back(), kLevel);
    AXFreeVoice(voice);
    Console::SkipSoundBlock();

    // Straight from the mixer, with nothing of its delay left out.
    for (int frame = 0; frame < 2; ++frame)
    {
        Block block;
        Console::MixSoundBlock(block);
        for (const Console::StereoSample& sample : block)
            ASSERT_EQ(sample.left, 0) << frame;
    }
}

TEST_F(Mixer, SkippingLeavesAVoiceExactlyWhereMixingWould)
{
    std::minstd_rand random(1);
    std::vector<std::uint8_t> noise(800);
    std::ranges::generate(noise, [&] { return random() & 0xF7; });
    AXAdpcm adpcm;
    // Two coefficients of at most 1000 against a unit of 2048 weigh the past samples by less than
    // one in all, so the decoded noise cannot build up. The cast comes first because an unsigned
    // subtraction would wrap.
    std::ranges::generate(adpcm.coefficients, [&] { return static_cast<int>(random() % 2000) - 1000; });

    for (int trial = 0; trial < 300; ++trial)
    {
        const std::uint32_t end = random() % (noise.size() * 2);
        const AXAddress address = {noise, trial % 2 == 0, static_cast<std::uint32_t>(random() % (end + 1)), end, 0};
        // Every third trial runs at the plain rate; the others go from 0, where the voice stands
        // still, to just under three times that rate.
        const std::uint32_t ratio = trial % 3 == 0 ? AX_UNITY_RATIO : random() % (3 * AX_UNITY_RATIO);
        // The number of blocks is drawn once, when the lambda is made, so both calls of play
        // advance equally far.
        const auto play = [&, blocks = random() % 30](void (*advance)()) {
            Restart();
            AXVoice& voice = Start(address, adpcm);
            AXSetVoiceAdpcmLoop(voice, {0x25, 100, -100});
            AXSetVoiceSrc(voice, ratio);
            // Under the master stage's ceiling, which forgets what it heard when a frame is skipped.
            AXSetVoiceMix(voice, AX_UNITY_VOLUME / 2, AX_UNITY_VOLUME / 2);
            std::vector<AXVoiceState> states;
            for (unsigned block = 0; block < blocks; ++block)
            {
                advance();
                states.push_back(AXGetVoiceState(voice));
            }
            // A skip discards the late mix, but MixLeft leaves those samples out anyway, so both
            // ways must agree.
            return std::pair(states, MixLeft());
        };
        ASSERT_EQ(play(Console::SkipSoundBlock), play([] {
                      Block block;
                      Console::MixSoundBlock(block);
                  }))
            << trial;
    }
}
} // namespace
