#include "Console/AX.h"
#include "Console/Host/SoundSource.h"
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

    static Block MixBlock()
    {
        Block block;
        Console::MixSoundBlock(block);
        return block;
    }

    static std::vector<int> MixLeft(int count = Console::kSoundBlockSamples)
    {
        std::vector<int> left;
        for (const Console::StereoSample& sample : MixBlock())
            left.push_back(sample.left);
        left.resize(count);
        return left;
    }
};

TEST_F(Mixer, DecodesUpToTheEndAddressAndStops)
{
    const AXVoice& voice = Start({kTwoFrames, false, 2, 20, 2});
    EXPECT_THAT(MixLeft(19), ElementsAreArray({16, 32, -16, 112, -128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0}));
    EXPECT_EQ(AXGetVoiceState(voice), AX_STATE_STOP);
}

TEST_F(Mixer, LoopsFromTheMiddleOfAFrameWithTheLoopContext)
{
    AXVoice& voice = Start({kTwoFrames, true, 20, 22, 18}, {kTwoFramesAdpcm.coefficients, {0x10, 0, 0}});
    AXSetVoiceAdpcmLoop(voice, {0x10, 50, 0});
    EXPECT_THAT(MixLeft(11), ElementsAreArray({1, 2, 3, 4, 5, 51, 52, 53, 51, 52, 53}));
}

TEST_F(Mixer, ConvertsRatesLinearly)
{
    AXSetVoiceSrc(Start({kTwoFrames, false, 2, 15, 2}), AX_UNITY_RATIO / 2);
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
        const Console::StereoSample first = MixBlock()[0];
        EXPECT_EQ(first.left, 4);
        EXPECT_EQ(first.right, mode == MIX_SOUND_MODE_MONO ? 8 : 0);
    }
}

TEST_F(Mixer, SaturatesInsteadOfWrapping)
{
    constexpr std::array<std::uint8_t, 2> kLoud = {0x0C, 0x78};
    for (int i = 0; i < AX_MAX_VOICES; ++i)
        Start({kLoud, false, 2, 3, 2});
    EXPECT_THAT(MixLeft(2), ElementsAreArray({INT16_MAX, INT16_MIN}));
}

TEST_F(Mixer, SkippingLeavesAVoiceExactlyWhereMixingWould)
{
    std::minstd_rand random(1);
    std::vector<std::uint8_t> noise(800);
    std::ranges::generate(noise, [&] { return random() & 0xF7; });
    AXAdpcm adpcm;
    std::ranges::generate(adpcm.coefficients, [&] { return static_cast<int>(random() % 2000) - 1000; });

    for (int trial = 0; trial < 300; ++trial)
    {
        const std::uint32_t end = random() % (noise.size() * 2);
        const AXAddress address = {noise, trial % 2 == 0, static_cast<std::uint32_t>(random() % (end + 1)), end, 0};
        const std::uint32_t ratio = trial % 3 == 0 ? AX_UNITY_RATIO : random() % (3 * AX_UNITY_RATIO);
        const auto play = [&, blocks = random() % 30](void (*advance)()) {
            Restart();
            AXVoice& voice = Start(address, adpcm);
            AXSetVoiceAdpcmLoop(voice, {0x25, 100, -100});
            AXSetVoiceSrc(voice, ratio);
            std::vector<AXVoiceState> states;
            for (unsigned block = 0; block < blocks; ++block)
            {
                advance();
                states.push_back(AXGetVoiceState(voice));
            }
            return std::pair(states, MixLeft());
        };
        ASSERT_EQ(play(Console::SkipSoundBlock), play([] { MixBlock(); })) << trial;
    }
}
} // namespace
