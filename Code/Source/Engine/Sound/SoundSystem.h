/// Plays sound effects by number, and one piece of music at a time. Until it is initialised it is simply silent.
#pragma once

#include "Engine/Sound/SampleInstance.h"
#include "Engine/Sound/SampleSetting.h"
#include "Engine/Sound/SoundSample.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class SoundSystem
{
public:
    static constexpr int kMaxSamples = 82;
    static constexpr int kSampleSlots = 31;
    static constexpr int kStreamSlot = kSampleSlots;
    static constexpr int kSlotCount = kSampleSlots + 1;

    /// The platform's sound system.
    static SoundSystem& GetInstance();

    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    virtual ~SoundSystem() = default;

    virtual void Initialise();
    virtual void Terminate();
    /// Once a frame: frees the slots of the sounds that have ended.
    virtual void Update() {}

    /// False for a null sample, or when kMaxSamples are registered already.
    bool AddSample(std::unique_ptr<SoundSample> sample);

    /// Starts a sample, with its default setting unless one is given. Returns the sound's instance id, or -1.
    int PlaySample(int sampleId, const SampleSetting* setting = nullptr);
    /// False when that sound is not playing.
    bool StopSample(int instanceId);
    bool IsInstanceValid(int instanceId) const;
    void StopAll();

    /// Reads a piece of music ahead of playing it. False when it is loaded already or cannot be read.
    virtual bool PreLoadStream(std::string_view name) = 0;
    /// Different music replaces what is playing; the same music carries on.
    virtual void PlayStream(std::string_view name, bool loop) = 0;
    virtual bool StopAndUnloadStream(int stream) = 0;
    virtual bool StopAndUnloadAllStreams() = 0;
    virtual bool IsStreamPlaying() const = 0;

    virtual bool PauseAll() = 0;
    virtual bool ResumeAll() = 0;

    /// Volumes run from 0 to 1. The master and sample volumes reach only the sounds that start afterwards.
    void SetMasterVolume(float volume) { m_masterVolume = volume; }
    virtual void SetStreamVolume(float volume) { m_streamVolume = volume; }
    void SetSampleVolume(float volume) { m_sampleVolume = volume; }
    float GetMasterVolume() const { return m_masterVolume; }
    float GetStreamVolume() const { return m_streamVolume; }
    float GetSampleVolume() const { return m_sampleVolume; }

    bool IsChannelActive(int slot) const { return m_inUse[slot]; }
    const SampleInstance& GetSampleInstance(int slot) const { return m_instances[slot]; }

protected:
    SoundSystem() = default;

    bool IsInitialised() const { return m_initialised; }

    /// Null when the sample could not be started.
    virtual SampleInstance* PlaySample(const SoundSample& sample, const SampleSetting& setting) = 0;
    /// Frees a slot. The platform also stops its sound.
    virtual void StopChannel(int slot);

    /// These take a free slot, or return null.
    SampleInstance* AllocateInstance();
    SampleInstance* AllocateStreamInstance();
    void FreeInstance(const SampleInstance& instance);

private:
    SampleInstance* Allocate(int slot);
    int FindSampleSlot(int instanceId) const;

    float m_masterVolume = 1.0f;
    float m_streamVolume = 1.0f;
    float m_sampleVolume = 1.0f;
    std::vector<std::unique_ptr<SoundSample>> m_samples;
    std::array<SampleInstance, kSlotCount> m_instances;
    std::array<bool, kSlotCount> m_inUse{};
    bool m_initialised = false;
};
