/*
 * Plays samples and streamed music through the sound system and judges it by the recorded output,
 * the handles it returns and the reports it leaves. The fixture puts two tunes on the disc, starts
 * the system and adds a one-shot and a looping sound. Listen records whole frames, and GetLevel
 * takes the last sample of one, by which time a fade is over. The sounds hold a constant level, so
 * volumes and mixes show up as simple products and sums.
 */
#include "Console/DVD.h"
#include "Engine/Platform/SoundSystemWII.h"
#include "Tests/Support/ConsoleTest.h"
#include "Tests/Support/TestSounds.h"
#include "Tools/Common/Bytes.h"

#include <cmath>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
constexpr int kBlip = 0;
constexpr int kDrone = 1;
constexpr int kLevel = 4096;
constexpr SampleSetting kLooping{true};

class Sound : public ConsoleTest
{
protected:
    Sound()
    {
        AddDiscFile("MUSIC/A.DSP", MakeSound(kLevel, 100));
        AddDiscFile("MUSIC/B.DSP", MakeSound(kLevel / 4, 100));
        m_sound.Initialise();
        AddSample(kBlip, MakeSound(kLevel, 1000));
        AddSample(kDrone, MakeSound(kLevel, 100), kLooping);
    }

    // Runs before the base class is destroyed, and leaves the shared instance ended for a test
    // that uses it without a console.
    ~Sound() override { m_sound.Terminate(); }

    std::vector<Console::StereoSample> Listen(int frames) { return RecordSound(m_host, frames); }
    int GetLevel() { return Listen(1).back().left; }

    SoundSystemWII& m_sound = SoundSystemWII::GetInstance();
};

TEST(SoundWithoutAConsole, IsSilentAndHarmless)
{
    SoundSystem& sound = SoundSystem::GetInstance();
    EXPECT_EQ(sound.PlaySample(kBlip), -1);
    EXPECT_FALSE(sound.IsInstanceValid(-1));
    sound.PlayStream("MUSIC\\A.DSP", true);
    EXPECT_FALSE(sound.IsStreamPlaying());
    EXPECT_TRUE(sound.StopAndUnloadAllStreams());
}

TEST_F(Sound, ASamplePlaysOnceAtItsOwnRateAndThenItsHandleLapses)
{
    constexpr int kSlow = 2;
    AddSample(kSlow, MakeSound(kLevel, 1000, AX_SAMPLE_RATE / 2));
    // Half the rate takes twice the output: 1000 samples at AX_SAMPLE_RATE / 2 fill 2000. The six
    // frames recorded have to last longer than that for the handle to have lapsed.
    for (const auto& [id, length] : {std::pair(kBlip, 1000), std::pair(kSlow, 2000)})
    {
        const int handle = m_sound.PlaySample(id);
        EXPECT_TRUE(m_sound.IsInstanceValid(handle));
        const auto heard = Listen(6);
        EXPECT_EQ(heard[0].left, kLevel);
        EXPECT_EQ(heard[0].right, kLevel);
        EXPECT_EQ(std::ranges::count_if(heard, [](auto sample) { return sample.left != 0; }), length);
        EXPECT_FALSE(m_sound.IsInstanceValid(handle));
        EXPECT_FALSE(m_sound.StopSample(handle));
    }
}

TEST_F(Sound, ALoopRunsUntilItIsStoppedByItsHandle)
{
    const int ended = m_sound.PlaySample(kBlip);
    Listen(5);
    const int looping = m_sound.PlaySample(kBlip, &kLooping);
    EXPECT_FALSE(m_sound.StopSample(ended)) << "a stale handle must not name the next sound";
    // The same sound had ended within five frames above, so after twenty it is the setting passed
    // to PlaySample that keeps it going.
    EXPECT_EQ(Listen(20).back().left, kLevel);
    EXPECT_TRUE(m_sound.StopSample(looping));
    EXPECT_EQ(Listen(1)[Console::kSoundBlockSamples].left, 0) << "it fades out within an audio frame";
}

TEST_F(Sound, TheMusicKeepsItsSlotWhenAllOthersAreTaken)
{
    EXPECT_EQ(m_sound.PlaySample(77), -1);
    // 31 samples and the music make 32 slots. The next sample is refused although the slot of the
    // music is still free.
    for (int i = 0; i < 31; ++i)
        EXPECT_NE(m_sound.PlaySample(kDrone), -1);
    EXPECT_EQ(m_sound.PlaySample(kDrone), -1);
    m_sound.PlayStream("MUSIC\\A.DSP", true);
    EXPECT_TRUE(m_sound.IsStreamPlaying());

    m_sound.StopAll();
    EXPECT_EQ(GetLevel(), 0);
}

TEST_F(Sound, WithoutAVoiceNothingStartsAndNoSlotIsKept)
{
    const int handle = m_sound.PlaySample(kDrone);
    // Takes voices until priority 15 can get no more, so the sample and the music below find none.
    while (AXAcquireVoice(15, nullptr))
        ;
    EXPECT_EQ(m_sound.PlaySample(kBlip), -1);
    m_sound.PlayStream("MUSIC\\A.DSP", true);
    EXPECT_FALSE(m_sound.IsChannelActive(1));
    EXPECT_FALSE(m_sound.IsChannelActive(SoundSystem::kStreamSlot));
    EXPECT_THAT(m_host.GetReports(), ElementsAre("WARNING! Voice Acquisition failed!\n", HasSubstr("WARNING")));

    ASSERT_TRUE(AXAcquireVoice(31, nullptr));
    EXPECT_EQ(GetLevel(), 0);
    EXPECT_FALSE(m_sound.IsInstanceValid(handle)) << "its voice went to a higher priority";
}

TEST_F(Sound, DamagedFilesAreSilent)
{
    const Bytes good = MakeSound(kLevel, 100);
    // Changes one byte in a copy of the good file, so each of these files is damaged in one place
    // only.
    const auto with = [&](int offset, int value) {
        Bytes bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    const Bytes damaged[] = {{},
                             Bytes(good.begin(), good.begin() + 95),
                             Bytes(good.begin(), good.end() - 8),
                             with(8, 1),
                             with(10, 0),
                             with(15, 1),
                             with(16, 1),
                             with(20, 0xFF),
                             with(24, 1)};
    for (int i = 0; i < std::ssize(damaged); ++i)
    {
        AddSample(10 + i, damaged[i]);
        EXPECT_EQ(m_sound.PlaySample(10 + i), -1) << i;
    }

    AddDiscFile("MUSIC/BAD.DSP", damaged[2]);
    m_sound.PlayStream("MUSIC\\BAD.DSP", true);
    m_sound.PlayStream("MUSIC\\BAD.DSP", true);
    EXPECT_FALSE(m_sound.IsStreamPlaying());
    // One report for two attempts at the same stream, and none from the damaged samples.
    EXPECT_THAT(m_host.GetReports(), ElementsAre(HasSubstr("BAD.DSP")));
}

TEST_F(Sound, TheSameMusicCarriesOnAndOtherMusicReplacesIt)
{
    int opens = 0;
    // The hook lets each open succeed, as the count does not fall below zero; it is there to count
    // them.
    DVDSetFaults({[&](std::string_view) { return ++opens < 0; }, {}});
    m_sound.PlayStream("MUSIC\\A.DSP", true);
    m_sound.PlayStream("MUSIC\\A.DSP", true);
    EXPECT_EQ(GetLevel(), kLevel);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(m_sound.GetStreamError(), SoundSystemWII::STREAMERROR_NONE);

    m_sound.PlayStream("MUSIC\\B.DSP", true);
    EXPECT_EQ(GetLevel(), kLevel / 4);

    m_sound.StopAndUnloadAllStreams();
    EXPECT_FALSE(m_sound.IsStreamPlaying());
    EXPECT_EQ(GetLevel(), 0);
}

TEST_F(Sound, MutingTwiceStillRestoresTheVolumesFromBefore)
{
    m_sound.PlayStream("MUSIC\\A.DSP", true);
    m_sound.SetStreamVolume(0.25f);
    m_sound.PlaySample(kDrone);
    EXPECT_EQ(GetLevel(), kLevel + kLevel / 4);

    m_sound.Mute(true);
    // If the second call saved the volumes again it would save zeros, and unmuting would bring
    // nothing back.
    m_sound.Mute(true);
    EXPECT_EQ(GetLevel(), 0);
    m_sound.Mute(false);
    EXPECT_EQ(GetLevel(), kLevel + kLevel / 4);
}

TEST_F(Sound, VolumesMultiplyAndAreKeptInRange)
{
    // With the master at a half, 0.5 gives a quarter. 1e30 gives the full level and not half of
    // it, so the sample volume is not cut to 1 before the two are multiplied.
    const std::pair<float, int> cases[] = {{0.5f, kLevel / 4}, {1e30f, kLevel}, {-1.0f, 0}, {NAN, 0}};
    m_sound.SetMasterVolume(0.5f);
    for (const auto& [volume, level] : cases)
    {
        m_sound.SetSampleVolume(volume);
        const int handle = m_sound.PlaySample(kDrone);
        EXPECT_EQ(GetLevel(), level) << volume;
        m_sound.StopSample(handle);
    }
    // Set back because the instance is shared with the tests that follow.
    m_sound.SetMasterVolume(1.0f);
}
} // namespace
