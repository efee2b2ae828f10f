/*
 * Plays sound samples and one piece of music on AX voices; the game and the mixer's frame callback
 * work through shared state. A sample gets a slot and a voice and is entered in gAXChannels, after
 * which the callback starts, watches and releases it, and Update frees slots whose voices have
 * gone. Music has its own voice and flag, and PlayStream starts it directly. A stop is a request,
 * so the music's image may be freed only after StopStream has waited for the flag to become idle,
 * or after AXQuit.
 */
#include "Engine/Platform/SoundSystemWII.h"

#include "Console/AI.h"
#include "Console/AX.h"
#include "Console/DVD.h"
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

enum VoiceChannelState : int
{
    VOICECHANNEL_FREE,
    VOICECHANNEL_START,
    VOICECHANNEL_STARTED,
    VOICECHANNEL_PLAYING,
    VOICECHANNEL_STOP
};

// PlayStream moves idle to playing, and StopChannel moves playing to stop; the frame callback then
// goes through stopped back to idle.
enum StreamState : int
{
    STREAMSTATE_IDLE = 0,
    STREAMSTATE_PLAYING = 2,
    STREAMSTATE_STOP = 3,
    STREAMSTATE_STOPPED = 4
};

struct VoiceChannel
{
    AXVoice* voice = nullptr;
    VoiceChannelState state = VOICECHANNEL_FREE;
};

// All that the game shares with the mixer's callbacks. The channels go by their voices' indices.
std::array<VoiceChannel, AX_MAX_VOICES> gAXChannels;
AXVoice* gpStream = nullptr;
StreamState gStreamFlag = STREAMSTATE_IDLE;

DVDCommandBlock gStreamInfo;

/// Volumes come from the save file, so this takes any float, a NaN included.
int ToMixerVolume(float volume)
{
    // The comparison is false for a NaN, as it is for zero and below, so these all give 0. A
    // volume of 1.5 is cut to 1.0, and 0.5 gives half of AX_UNITY_VOLUME.
    return volume > 0.0f ? static_cast<int>(AX_UNITY_VOLUME * std::min(volume, 1.0f)) : 0;
}

void ReleaseVoice(AXVoice& voice)
{
    AXSetVoiceState(voice, AX_STATE_STOP);
    MIXReleaseChannel(voice);
    AXFreeVoice(voice);
}

// Moves a channel on by one step per audio frame. The step between start and playing delays the
// check for a finished voice, so that one only just set running is not taken for one that has
// ended. A stop requested before the start releases the voice without running it.
void ServiceChannel(VoiceChannel& channel)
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

void ServiceStream()
{
    if (gStreamFlag == STREAMSTATE_STOP)
    {
        // The mixer may already have taken the voice back through VoiceCallback, but the flag
        // still has to run down to idle.
        if (gpStream)
            ReleaseVoice(*gpStream);
        gpStream = nullptr;
        gStreamFlag = STREAMSTATE_STOPPED;
    }
    else if (gStreamFlag == STREAMSTATE_STOPPED)
    {
        gStreamFlag = STREAMSTATE_IDLE;
    }
}

void AudioFrameCallback()
{
    MIXUpdateSettings();
    for (VoiceChannel& channel : gAXChannels)
    {
        if (channel.voice)
            ServiceChannel(channel);
    }
    ServiceStream();
}

// Runs when the mixer takes a voice back. The voice is no longer ours to release, so it is just
// forgotten, and Update frees the slot that had it.
void VoiceCallback(AXVoice& voice)
{
    gAXChannels[AXGetVoiceIndex(voice)] = {};
    if (gpStream == &voice)
        gpStream = nullptr;
}

/// Null when the slot is free, is the music's, or has lost its voice.
VoiceChannel* FindChannel(const SoundSystem& system, int slot)
{
    const int index = system.GetSampleInstance(slot).GetInstanceId();
    if (slot == SoundSystem::kStreamSlot || index == SampleInstance::kNoId || !gAXChannels[index].voice)
        return nullptr;
    return &gAXChannels[index];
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
    // The callback uses MIX, so it is registered after MIX is set up.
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
    // No frame callback runs after AXQuit, so the shared state can be reset without waiting.
    gAXChannels = {};
    gpStream = nullptr;
    gStreamFlag = STREAMSTATE_IDLE;
    UnloadStream();
    SoundSystem::Terminate();
}

void SoundSystemWII::Update()
{
    for (int slot = 0; slot < kSampleSlots; ++slot)
    {
        if (IsChannelActive(slot) && !FindChannel(*this, slot))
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
    gAXChannels[instance->GetInstanceId()] = {voice, VOICECHANNEL_START};
    return instance;
}

// The voice plays on until the callback sees the request. The slot is given up last, because
// FindChannel reads the voice's index from it.
void SoundSystemWII::StopChannel(int slot)
{
    if (slot == kStreamSlot && gStreamFlag == STREAMSTATE_PLAYING)
        gStreamFlag = STREAMSTATE_STOP;
    else if (VoiceChannel* channel = FindChannel(*this, slot))
        channel->state = VOICECHANNEL_STOP;
    SoundSystem::StopChannel(slot);
}

bool SoundSystemWII::PreLoadStream(std::string_view name)
{
    if (name == m_streamName)
        return false;
    // The voice reads straight from the old image, so it must be gone before the image is
    // replaced.
    StopStream();
    m_streamImage = DspFile::Load(name);
    // A failed load leaves the name empty, so that the next request for the same file tries again.
    m_streamName = m_streamImage.empty() ? std::string_view() : name;
    return !m_streamImage.empty();
}

void SoundSystemWII::PlayStream(std::string_view name, bool loop)
{
    if (!IsInitialised())
        return;
    PreLoadStream(name);
    const std::optional<DspFile> file = DspFile::Parse(m_streamImage);
    // Music of the same name that is already playing carries on; for another name, PreLoadStream
    // has stopped it by now.
    if (!file || gStreamFlag == STREAMSTATE_PLAYING)
        return;

    // The same music may still be on its way to a stop, and its voice must be released before
    // gpStream is overwritten.
    StopStream();
    gpStream = StartInstance(*AllocateStreamInstance(), *file, loop);
    if (!gpStream)
        return;
    AXSetVoiceState(*gpStream, AX_STATE_RUN);
    SetStreamVolume(GetStreamVolume());
    gStreamFlag = STREAMSTATE_PLAYING;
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

bool SoundSystemWII::IsStreamPlaying() const
{
    return gStreamFlag != STREAMSTATE_IDLE;
}

void SoundSystemWII::SetStreamVolume(float volume)
{
    SoundSystem::SetStreamVolume(volume);
    if (gpStream)
        AXSetVoiceVe(*gpStream, ToMixerVolume(GetMasterVolume() * volume));
}

SoundSystemWII::EStreamError SoundSystemWII::GetStreamError() const
{
    switch (gpStream ? DVDGetCommandBlockStatus(gStreamInfo) : DVD_STATE_END)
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
    // A repeated mute must not get past here, or it would save the zeros as the volumes to bring
    // back.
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
        if (const VoiceChannel* channel = FindChannel(*this, slot))
            AXSetVoiceVe(*channel->voice, ToMixerVolume(GetMasterVolume() * GetSampleVolume()));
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
    // The ratio is fixed-point: a file at half of AX_SAMPLE_RATE gets half of AX_UNITY_RATIO. The
    // product is formed in 64 bits so that it cannot overflow before the division.
    AXSetVoiceSrc(*voice, static_cast<std::uint32_t>(std::uint64_t{AX_UNITY_RATIO} * file.sampleRate / AX_SAMPLE_RATE));

    const int volume = ToMixerVolume(GetMasterVolume() * GetSampleVolume());
    AXSetVoiceMix(*voice, volume, volume);
    AXSetVoiceVe(*voice, AX_UNITY_VOLUME);
    return voice;
}

/// Returns once no voice is reading the music's image.
void SoundSystemWII::StopStream()
{
    // Must not be called from the mixer's callback, which has to run twice to bring the flag from
    // stop to idle.
    StopChannel(kStreamSlot);
    while (IsStreamPlaying())
        OSSleepTicks(kStopPollTicks);
}

void SoundSystemWII::UnloadStream()
{
    // Assigning a new vector gives the memory back, which clear would not.
    m_streamImage = std::vector<std::uint8_t>();
    m_streamName.clear();
}
