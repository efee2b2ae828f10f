/*
 * Plays the effect at the head through the manager and removes it once its handle is no longer
 * running. Starting and removing take separate updates, so the next effect starts an update after
 * the last is dropped.
 */
#include "Engine/Effects/EffectActiveQueue.h"

#include "Engine/Effects/EffectManager.h"

#include <algorithm>

void EffectActiveQueue::Initialise()
{
    m_entries.Clear();
    m_headHandle = kNoHandle;
    m_enabled = true;
}

void EffectActiveQueue::Clear()
{
    EffectManager::GetInstance().StopEffect(m_headHandle);
    m_entries.Clear();
    m_headHandle = kNoHandle;
}

int EffectActiveQueue::Find(const Effect& effect) const
{
    const auto found = std::ranges::find(m_entries, &effect);
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

// This does not stop an effect that is already playing; it only leaves the queue.
bool EffectActiveQueue::RemoveEffectFromQueue(int index)
{
    if (index < 0 || index >= m_entries.GetSize())
        return false;
    m_entries.Remove(index);
    // The handle was the old head's; kept, its end would drop the new head unplayed.
    if (index == 0)
        m_headHandle = kNoHandle;
    return true;
}

void EffectActiveQueue::Update()
{
    if (IsEmpty())
        return;

    EffectManager& manager = EffectManager::GetInstance();
    if (m_headHandle == kNoHandle)
    {
        // A full manager returns kNoHandle, so the head stays and is tried again next update.
        m_headHandle = manager.StartEffect(*m_entries[0]);
        m_entries[0]->SetHandle(m_headHandle);
    }
    else if (!manager.IsEffectActive(m_headHandle))
        RemoveEffectFromQueue(0);
}
