/*
 * Does the bookkeeping that does not depend on the platform: the registered samples, and a row of
 * slots whose last one is kept for music. A request by number is resolved here to a sample and a
 * setting, and the pure virtual overload then starts the sound. The id that comes back is looked
 * up again among the slots in use, so it stops matching once its slot is freed.
 */
#include "Engine/Sound/SoundSystem.h"

#include <algorithm>

namespace
{
constexpr int kNoSlot = -1;
} // namespace

void SoundSystem::Initialise()
{
    m_instances = {};
    m_inUse = {};
    m_samples.clear();
    // The master volume is not reset here, so a value set earlier stays.
    m_streamVolume = 1.0f;
    m_sampleVolume = 1.0f;
    m_initialised = true;
}

void SoundSystem::Terminate()
{
    // Comes before the samples are freed, so that no sound is left playing from data that is gone.
    StopAll();
    m_samples.clear();
    m_initialised = false;
}

bool SoundSystem::AddSample(std::unique_ptr<SoundSample> sample)
{
    if (!sample || m_samples.size() >= kMaxSamples)
        return false;
    m_samples.push_back(std::move(sample));
    return true;
}

int SoundSystem::PlaySample(int sampleId, const SampleSetting* setting)
{
    const auto found = std::ranges::find(m_samples, sampleId, &SoundSample::GetSampleId);
    if (!m_initialised || found == m_samples.end())
        return SampleInstance::kNoId;
    const SoundSample& sample = **found;
    const SampleInstance* instance = PlaySample(sample, setting ? *setting : sample.GetDefaultSettings());
    return instance ? instance->GetInstanceId() : SampleInstance::kNoId;
}

bool SoundSystem::StopSample(int instanceId)
{
    const int slot = FindSampleSlot(instanceId);
    if (slot == kNoSlot)
        return false;
    StopChannel(slot);
    return true;
}

bool SoundSystem::IsInstanceValid(int instanceId) const
{
    return FindSampleSlot(instanceId) != kNoSlot;
}

void SoundSystem::StopAll()
{
    // Counts to kSlotCount, so the music's slot is stopped as well.
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        if (m_inUse[slot])
            StopChannel(slot);
    }
}

void SoundSystem::StopChannel(int slot)
{
    m_inUse[slot] = false;
    m_instances[slot].Reset();
}

SampleInstance* SoundSystem::AllocateInstance()
{
    // Takes the lowest free slot. When all 31 are in use the answer is null, and no playing sound
    // is cut off to make room.
    for (int slot = 0; slot < kSampleSlots; ++slot)
    {
        if (SampleInstance* instance = Allocate(slot))
            return instance;
    }
    return nullptr;
}

SampleInstance* SoundSystem::AllocateStreamInstance()
{
    return Allocate(kStreamSlot);
}

void SoundSystem::FreeInstance(const SampleInstance& instance)
{
    // The slot number is the distance from the start of the array, so the reference must be to an
    // element of m_instances and not to a copy.
    StopChannel(static_cast<int>(&instance - m_instances.data()));
}

SampleInstance* SoundSystem::Allocate(int slot)
{
    if (m_inUse[slot])
        return nullptr;
    m_inUse[slot] = true;
    return &m_instances[slot];
}

/// The music's slot is left out: its id is never handed to the game, so a match could only be a stale handle.
int SoundSystem::FindSampleSlot(int instanceId) const
{
    for (int slot = 0; slot < kSampleSlots; ++slot)
    {
        // A freed slot holds the id -1, so without the test for use a search for kNoId would match
        // it.
        if (m_inUse[slot] && m_instances[slot].GetInstanceId() == instanceId)
            return slot;
    }
    return kNoSlot;
}
