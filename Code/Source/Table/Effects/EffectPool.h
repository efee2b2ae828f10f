/// What the table's fixed pools of effects share.
#pragma once

#include "Engine/Effects/Effect.h"
#include "Engine/Effects/EffectManager.h"

#include <algorithm>

/// Returns the handle, which the effect also keeps: `kNoHandle` when the manager is full.
inline int StartEffect(Effect& effect)
{
    effect.SetHandle(EffectManager::GetInstance().StartEffect(effect));
    return effect.GetHandle();
}

/// Stops the effect if it is running, and makes it let go of whatever it was working on.
inline void ReleaseEffect(Effect& effect)
{
    EffectManager::GetInstance().StopEffect(effect.GetHandle());
    if (effect.IsInitialised())
        effect.Terminate();
}

/// The pool's first free effect. When there is none, the running one that is closest to its end is cut short.
template <typename Pool, typename IsFree>
auto& TakeEffect(Pool& pool, IsFree isFree)
{
    const auto timeLeft = [](const Effect& effect) {
        return effect.IsActive() ? effect.GetTimeRemaining() : kInfiniteTime;
    };

    auto taken = std::ranges::find_if(pool, isFree);
    if (taken == pool.end())
        taken = std::ranges::min_element(pool, {}, timeLeft);
    ReleaseEffect(*taken);
    return *taken;
}
