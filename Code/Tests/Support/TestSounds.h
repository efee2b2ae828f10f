/// Sounds for a test to play, and a way to hear what the mixer makes of them.
#pragma once

#include "Console/AX.h"
#include "Console/Host/Headless/HeadlessHost.h"
#include "Console/VI.h"
#include "Engine/Core/ByteWriter.h"
#include "Engine/Sound/SoundSystem.h"
#include "Tools/Common/Bytes.h"

/// A sound file that holds one level, a multiple of 1024, for so many samples.
inline Bytes MakeSound(int level, int samples, int rate = AX_SAMPLE_RATE)
{
    constexpr std::uint8_t kTimes1024 = 0x0A;
    const int last = samples - 1;
    ByteWriter writer(std::endian::big);
    writer.WriteZeros(8);
    writer.Write<std::uint32_t>(rate);
    writer.WriteZeros(4);
    writer.Write<std::uint32_t>(2);
    writer.Write<std::uint32_t>(last / 14 * 16 + last % 14 + 2);
    writer.Write<std::uint32_t>(2);
    writer.WriteZeros(96 - writer.GetSize());
    for (int frame = 0; frame <= last / 14; ++frame)
    {
        writer.Write<std::uint8_t>(kTimes1024);
        writer.WriteBytes(Bytes(7, level / 1024 * 0x11));
    }
    return writer.TakeBytes();
}

inline void AddSample(int id, Bytes file, const SampleSetting& setting = {})
{
    auto sample = std::make_unique<SoundSample>();
    sample->Initialise(std::move(file), id, setting);
    SoundSystem::GetInstance().AddSample(std::move(sample));
}

/// What comes out of the game's mixer over the next frames. The mix comes out late, so the mixer runs on for as long
/// and what came before is left out.
inline std::vector<Console::StereoSample> RecordSound(Console::HeadlessHost& host, int frames)
{
    static_assert(AX_OUTPUT_DELAY % Console::kSoundBlockSamples == 0);
    host.StartRecordingSound();
    for (int frame = 0; frame < frames; ++frame)
    {
        VIWaitForRetrace();
        SoundSystem::GetInstance().Update();
    }
    host.Sleep(AX_OUTPUT_DELAY / Console::kSoundBlockSamples * Console::kSoundBlockDuration);
    std::vector<Console::StereoSample> sound = host.TakeRecordedSound();
    sound.erase(sound.begin(), sound.begin() + AX_OUTPUT_DELAY);
    return sound;
}
