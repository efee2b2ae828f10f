/*
 * Steps an index through a list of effects, starting the next when the manager no longer runs the
 * current one. Start only raises a flag; Update does the playing, and the end of the list rewinds
 * it.
 */
#include "Engine/Effects/EffectQueue.h"

#include "Engine/Effects/EffectManager.h"

#include <algorithm>

void EffectQueue::Terminate()
{
    // This must come before Clear, which forgets the handle.
    EffectManager::GetInstance().StopEffect(m_currentHandle);
    Clear();
}

void EffectQueue::Clear()
{
    m_effects.Clear();
    Rewind();
}

int EffectQueue::Find(const Effect& effect) const
{
    const auto found = std::ranges::find(m_effects, &effect);
    return found == m_effects.end() ? -1 : static_cast<int>(found - m_effects.begin());
}

void EffectQueue::Start()
{
    m_playing = true;
    m_index = 0;
}

void EffectQueue::Update()
{
    if (!m_playing)
        return;
    if (m_currentHandle == kNoHandle)
        Play(0);
    else if (!EffectManager::GetInstance().IsEffectActive(m_effects[m_index]->GetHandle()))
        Play(m_index + 1);
}

/// A full manager leaves no current handle, so the next update starts the list over.
void EffectQueue::Play(int index)
{
    // An empty list ends here too, on its first update.
    if (index >= m_effects.GetSize())
    {
        Rewind();
        return;
    }
    m_index = index;
    m_currentHandle = EffectManager::GetInstance().StartEffect(*m_effects[index]);
    // Update checks the handle kept in the effect, so it must be stored here.
    m_effects[index]->SetHandle(m_currentHandle);
}

void EffectQueue::Rewind()
{
    m_index = 0;
    m_currentHandle = kNoHandle;
    m_playing = false;
}
