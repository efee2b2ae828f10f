/// The "3, 2, 1, go" that opens each turn.
#pragma once

#include "Engine/Effects/EffectQueue.h"
#include "Table/Effects/EffectTextBonus.h"

#include <array>

class Countdown
{
public:
    /// Takes up the current language.
    void Initialise();
    void Terminate() { m_queue.Terminate(); }

    /// Makes the next `Update` begin the count.
    void Rewind() { m_started = false; }
    /// True once the last word has gone.
    bool Update();

private:
    std::array<EffectTextBonus, 4> m_words;
    EffectQueue m_queue;
    bool m_started = false;
};
