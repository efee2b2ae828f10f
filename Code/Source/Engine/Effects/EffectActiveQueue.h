/// A first-in, first-out queue of effects, each dropped once it has played.
#pragma once

#include "Engine/Core/FArray.h"
#include "Engine/Effects/Effect.h"

/// Plays its effects, which it does not own, one at a time in the order added.
class EffectActiveQueue
{
public:
    static constexpr int kMaxEntries = 64;

    void Initialise();
    /// Stops the effect that is playing and empties the queue.
    void Clear();

    /// A full queue drops the effect.
    void AddEffectToQueue(Effect& effect) { m_entries.Append(&effect); }
    /// The effect's place in the queue, or -1.
    int Find(const Effect& effect) const;
    /// False when there is no such entry.
    bool RemoveEffectFromQueue(int index);
    bool IsEmpty() const { return m_entries.IsEmpty(); }

    /// A flag for the owner, who decides whether to call `Update`.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

    void Update();

private:
    FArray<Effect*, kMaxEntries> m_entries;
    int m_headHandle = kNoHandle;
    bool m_enabled = true;
};
