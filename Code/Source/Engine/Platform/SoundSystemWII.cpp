#include "Engine/Platform/SoundSystemWII.h"

#include "Console/AI.h"
#include "Console/MIX.h"
#include "Console/OS.h"
#include "Console/SC.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Platform/DspFile.h"

#include <algorithm>

namespace
{
constexpr int kVoicePriority = 15;
constexpr OSTime kStopPollTicks = 100 * kOSTicksPerMillisecond;

/// Volumes come from the save file, so this takes any float, a NaN included.
int ToMixerVolume(float volume)
{
    return volume > 0.0f ? static_cast<int>(AX_UNITY_VOLUME * std::min(volume, 1.0f)) : 0;
}

void ReleaseVoice(AXVoice& voice)
{
    AXSetVoiceState(voice, AX_STATE_STOP);
    MIXReleaseChannel(voice);
    AXFreeVoice(voice);
}
} // namespace

SoundSystem& SoundSystem::GetInstance()
{
    return SoundSystemWII::GetInstance();
}

SoundSystemWII& SoundSystemWII::GetInstance()
{
    return Immortal<SoundSystemWII>();
}

void SoundSystemWII::Initialise()
{
    Terminate();
    SoundSystem::Initialise();
    AIInit();
    AXInitSpecifyMem(AX_MAX_VOICES);
    MIXInitSpecifyMem();
    AXRegisterCallback(AudioFrameCallback);
    MIXSetSoundMode(SCGetSoundMode() == SC_SOUND_MONO ? MIX_SOUND_MODE_MONO : MIX_SOUND_MODE_STEREO);
    m_muted = false;
}

void SoundSystemWII::Terminate()
{
    if (!IsInitialised())
        return;
    // The mixer goes first, because its voices point into the samples and the music.
    AXQuit();
    AIReset();
    m_channels = {};
    m_streamVoice = nullptr;
    m_streamState = STREAMSTATE_IDLE;
    UnloadStream();
    SoundSystem::Terminate();
}

void SoundSystemWII::Update()
{
    for (int slot = 0; slot < kSampleSlots; ++slot)
    {
        if (IsChannelActive(slot) && !FindChannel(slot))
            SoundSystem::StopChannel(slot);
    }
}

SampleInstance* SoundSystemWII::PlaySample(const SoundSample& sample, const SampleSetting& setting)
{
    const std::optional<DspFile> file = DspFile::Parse(sample.GetSampleData());
    SampleInstance* instance = file ? AllocateInstance() : nullptr;
    AXVoice* voice = instance ? StartInstance(*instance, *file, setting.loop) : nullptr;
    if (!voice)
        return nullptr;
    m_channels[instance->GetInstanceId()] = {voice, VOICECHANNEL_START};
    return instance;
}

void SoundSystemWII::StopChannel(int slot)
{
    if (slot == kStreamSlot && m_streamState == STREAMSTATE_PLAYING)
        m_streamState = STREAMSTATE_STOP;
    else if (VoiceChannel* channel = FindChannel(slot))
        channel->state = VOICECHANNEL_STOP;
    SoundSystem::StopChannel(slot);
}

bool SoundSystemWII::PreLoadStream(std::string_view name)
{
    if (name == m_streamName)
        return false;
    StopStream();
    m_streamImage = DspFile::Load(name);
    m_streamName = m_streamImage.empty() ? std::string_view() : name;
    return !m_streamImage.empty();
}

void SoundSystemWII::PlayStream(std::string_view name, bool loop)
{
    if (!IsInitialised())
        return;
    PreLoadStream(name);
    const std::optional<DspFile> file = DspFile::Parse(m_streamImage);
    if (!file || m_streamState == STREAMSTATE_PLAYING)
        return;

    StopStream();
    m_streamVoice = StartInstance(*AllocateStreamInstance(), *file, loop);
    if (!m_streamVoice)
        return;
    AXSetVoiceState(*m_streamVoice, AX_STATE_RUN);
    SetStreamVolume(GetStreamVolume());
    m_streamState = STREAMSTATE_PLAYING;
}

bool SoundSystemWII::StopAndUnloadStream(int)
{
    if (IsStreamPlaying())
    {
        StopStream();
        UnloadStream();
    }
    return true;
}

void SoundSystemWII::SetStreamVolume(float volume)
{
    SoundSystem::SetStreamVolume(volume);
    if (m_streamVoice)
        AXSetVoiceVe(*m_streamVoice, ToMixerVolume(GetMasterVolume() * volume));
}

SoundSystemWII::EStreamError SoundSystemWII::GetStreamError()
{
    switch (m_streamVoice ? DVDGetCommandBlockStatus(m_streamInfo) : DVD_STATE_END)
    {
    case DVD_STATE_END:
    case DVD_STATE_BUSY:
        return STREAMERROR_NONE;
    case DVD_STATE_NO_DISK:
        return STREAMERROR_NO_DISC;
    case DVD_STATE_WRONG_DISK:
        return STREAMERROR_WRONG_DISC;
    case DVD_STATE_RETRY:
        return STREAMERROR_RETRY;
    case DVD_STATE_FATAL_ERROR:
        return STREAMERROR_FATAL;
    }
    return STREAMERROR_OTHER;
}

void SoundSystemWII::Mute(bool mute)
{
    if (mute == m_muted)
        return;
    m_muted = mute;
    Update();
    if (mute)
    {
        m_savedStreamVolume = GetStreamVolume();
        m_savedSampleVolume = GetSampleVolume();
    }
    SetStreamVolume(mute ? 0.0f : m_savedStreamVolume);
    SetSampleVolume(mute ? 0.0f : m_savedSampleVolume);

    for (int slot = 0; slot < kSampleSlots; ++slot)
    {
        if (const VoiceChannel* channel = FindChannel(slot))
            AXSetVoiceVe(*channel->voice, ToMixerVolume(GetMasterVolume() * GetSampleVolume()));
    }
}

void SoundSystemWII::AudioFrameCallback()
{
    MIXUpdateSettings();
    SoundSystemWII& system = GetInstance();
    for (VoiceChannel& channel : system.m_channels)
    {
        if (channel.voice)
            ServiceChannel(channel);
    }
    system.ServiceStream();
}

void SoundSystemWII::VoiceCallback(AXVoice& voice)
{
    SoundSystemWII& system = GetInstance();
    system.m_channels[AXGetVoiceIndex(voice)] = {};
    if (system.m_streamVoice == &voice)
        system.m_streamVoice = nullptr;
}

void SoundSystemWII::ServiceChannel(VoiceChannel& channel)
{
    if (channel.state == VOICECHANNEL_START)
    {
        AXSetVoiceState(*channel.voice, AX_STATE_RUN);
        channel.state = VOICECHANNEL_STARTED;
    }
    else if (channel.state == VOICECHANNEL_STARTED)
    {
        channel.state = VOICECHANNEL_PLAYING;
    }
    else if (channel.state == VOICECHANNEL_STOP || AXGetVoiceState(*channel.voice) == AX_STATE_STOP)
    {
        ReleaseVoice(*channel.voice);
        channel = {};
    }
}

void SoundSystemWII::ServiceStream()
{
    if (m_streamState == STREAMSTATE_STOP)
    {
        if (m_streamVoice)
            ReleaseVoice(*m_streamVoice);
        m_streamVoice = nullptr;
        m_streamState = STREAMSTATE_STOPPED;
    }
    else if (m_streamState == STREAMSTATE_STOPPED)
    {
        m_streamState = STREAMSTATE_IDLE;
    }
}

/// Gives a newly taken slot a voice, not yet running, and the voice's index as its id. Without one it is freed again.
AXVoice* SoundSystemWII::StartInstance(SampleInstance& instance, const DspFile& file, bool loop)
{
    AXVoice* voice = AquireVoiceADPCM(file, loop);
    if (!voice)
    {
        FreeInstance(instance);
        return nullptr;
    }
    MIXSetPan(*voice, MIX_PAN_CENTRE);
    instance.Initialise(AXGetVoiceIndex(*voice));
    return voice;
}

AXVoice* SoundSystemWII::AquireVoiceADPCM(const DspFile& file, bool loop) const
{
    AXVoice* voice = AXAcquireVoice(kVoicePriority, VoiceCallback);
    if (!voice)
    {
        OSReport("WARNING! Voice Acquisition failed!\n");
        return nullptr;
    }

    AXAddress address = file.address;
    address.loop = loop;
    AXSetVoiceAddr(*voice, address);
    AXSetVoiceAdpcm(*voice, file.adpcm);
    AXSetVoiceAdpcmLoop(*voice, file.loopContext);
    AXSetVoiceSrc(*voice, static_cast<std::uint32_t>(std::uint64_t{AX_UNITY_RATIO} * file.sampleRate / AX_SAMPLE_RATE));

    const int volume = ToMixerVolume(GetMasterVolume() * GetSampleVolume());
    AXSetVoiceMix(*voice, volume, volume);
    AXSetVoiceVe(*voice, AX_UNITY_VOLUME);
    return voice;
}

/// Null when the slot is free, is the music's, or has lost its voice.
SoundSystemWII::VoiceChannel* SoundSystemWII::FindChannel(int slot)
{
    const int index = GetSampleInstance(slot).GetInstanceId();
    if (slot == kStreamSlot || index == SampleInstance::kNoId || !m_channels[index].voice)
        return nullptr;
    return &m_channels[index];
}

/// Returns once no voice is reading the music's image.
void SoundSystemWII::StopStream()
{
    StopChannel(kStreamSlot);
    while (IsStreamPlaying())
        OSSleepTicks(kStopPollTicks);
}

void SoundSystemWII::UnloadStream()
{
    m_streamImage = std::vector<std::uint8_t>();
    m_streamName.clear();
}
