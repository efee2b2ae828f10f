/// Plays DSP-ADPCM sound files on the console's voice mixer. The game only requests starts and stops: the mixer's
/// frame callback carries them out.
#pragma once

#include "Engine/Sound/SoundSystem.h"

#include <string>

class AXVoice;
struct DspFile;

class SoundSystemWII : public SoundSystem
{
public:
    enum EStreamError : int
    {
        STREAMERROR_NONE,
        STREAMERROR_NO_DISC,
        STREAMERROR_WRONG_DISC,
        STREAMERROR_RETRY,
        STREAMERROR_FATAL,
        STREAMERROR_OTHER
    };

    static SoundSystemWII& GetInstance();

    void Initialise() override;
    void Terminate() override;
    void Update() override;

    using SoundSystem::PlaySample;

    bool PreLoadStream(std::string_view name) override;
    void PlayStream(std::string_view name, bool loop) override;
    /// Sleeps until the mixer has let go of the music.
    bool StopAndUnloadStream(int stream) override;
    bool StopAndUnloadAllStreams() override { return StopAndUnloadStream(0); }
    bool IsStreamPlaying() const override;
    void SetStreamVolume(float volume) override;
    /// What the disc drive has to say about the music.
    EStreamError GetStreamError() const;

    /// Sounds and music play on through a pause.
    bool PauseAll() override { return true; }
    bool ResumeAll() override { return true; }

    /// Silences everything, or brings back the volumes from before. The sounds run on meanwhile.
    void Mute(bool mute);

private:
    SampleInstance* PlaySample(const SoundSample& sample, const SampleSetting& setting) override;
    void StopChannel(int slot) override;

    AXVoice* StartInstance(SampleInstance& instance, const DspFile& file, bool loop);
    AXVoice* AquireVoiceADPCM(const DspFile& file, bool loop) const;
    void StopStream();
    void UnloadStream();

    std::string m_streamName;
    std::vector<std::uint8_t> m_streamImage;

    bool m_muted = false;
    float m_savedStreamVolume = 0.0f;
    float m_savedSampleVolume = 0.0f;
};
