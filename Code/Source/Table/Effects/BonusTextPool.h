/// The small spinning texts of a table: the points of a hit, where it happened, and captions, one at a time.
#pragma once

#include "Engine/Effects/EffectActiveQueue.h"
#include "Table/Effects/Caption.h"

#include <array>

class BonusTextPool
{
public:
    static constexpr int kSize = 48;

    /// A text on the table starts at once, a little above `position` and in the theme's colour. One on the screen is
    /// white, and waits its turn while the queue is enabled. With the whole pool busy, the text is dropped.
    void Play(const Vec3& position, std::wstring_view text, EGameEffectID renderId, ETableTheme theme);
    /// Stops every text and empties the queue.
    void Clear();

    /// Other captions may be added, to take their turn with the pool's.
    EffectActiveQueue& GetQueue() { return m_queue; }

private:
    std::array<EffectTextBonus, kSize> m_effects;
    EffectActiveQueue m_queue;
};
