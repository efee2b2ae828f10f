/// A list of effects played one after another.
#pragma once

#include "Engine/Core/Array.h"
#include "Engine/Effects/Effect.h"

/// Keeps its effects, which it does not own, after playing them, so that it can be played again from the start.
class EffectQueue
{
public:
    void Initialise() { Clear(); }
    /// Stops the effect that is playing and empties the list.
    void Terminate();
    /// Empties the list; an effect that is playing goes on.
    void Clear();

    void AddEffectToQueue(Effect& effect) { m_effects.Append(&effect); }
    /// The effect's place in the list, or -1.
    int Find(const Effect& effect) const;

    /// Plays the list from the next `Update` on.
    void Start();
    bool IsActive() const { return m_playing; }
    void Update();

private:
    void Play(int index);
    void Rewind();

    Array<Effect*> m_effects;
    int m_index = 0;
    int m_currentHandle = kNoHandle;
    bool m_playing = false;
};
