/// The table of running things behind the animation system and the effect manager.
#pragma once

#include "Engine/Animation/CycleClock.h"

#include <algorithm>
#include <array>

/// Runs up to `Capacity` things that it does not own. Handles only grow, so a stale one never names a later thing.
/// A thing may start and stop others, or itself, from inside its `Start`, `Stop` and `Update`.
template <typename Thing, int Capacity>
class RunningSet
{
public:
    /// `kNoHandle`, with nothing started, when every slot is in use.
    int Start(Thing& thing)
    {
        const auto slot = std::ranges::find(m_slots, kNoHandle, &Slot::handle);
        if (slot == m_slots.end())
            return kNoHandle;
        const int handle = m_nextHandle++;
        *slot = {&thing, handle};
        thing.Start();
        return handle;
    }

    void Stop(int handle)
    {
        const auto slot = std::ranges::find(m_slots, handle, &Slot::handle);
        if (slot == m_slots.end() || !slot->thing)
            return;
        Thing& thing = *slot->thing;
        *slot = {};
        thing.Stop();
    }

    void StopAll()
    {
        for (const Slot& slot : m_slots)
            Stop(slot.handle);
    }

    /// Frees the thing's slots without calling it, for it may be half destroyed.
    void Forget(const Thing& thing)
    {
        for (Slot& slot : m_slots)
            if (slot.thing == &thing)
                slot = {};
    }

    bool IsRunning(int handle) const
    {
        return handle != kNoHandle && std::ranges::find(m_slots, handle, &Slot::handle) != m_slots.end();
    }

    /// Steps everything in slot order, and stops what finishes.
    void Update(Time delta)
    {
        for (const Slot slot : m_slots)
            if (slot.thing && slot.thing->Update(delta))
                Stop(slot.handle);
    }

    template <typename Visitor>
    void ForEach(Visitor visit) const
    {
        for (const Slot& slot : m_slots)
            if (slot.thing)
                visit(*slot.thing);
    }

private:
    struct Slot
    {
        Thing* thing = nullptr;
        int handle = kNoHandle;
    };

    std::array<Slot, Capacity> m_slots{};
    int m_nextHandle = 0;
};
