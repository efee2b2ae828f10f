/// The slots of the animation system and the effect manager: counting those that are taken, and taking them all.
#pragma once

#include "Engine/Animation/AnimPulse.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Effects/Effect.h"
#include "Engine/Effects/EffectManager.h"

#include <algorithm>
#include <array>

inline int CountRunningAnimations()
{
    std::array<AnimPulse, AnimationSystem::kMaxAnims> probes;
    return static_cast<int>(std::ranges::count_if(probes, [](AnimPulse& probe) {
        probe.Initialise({});
        return AnimationSystem::GetInstance().StartAnim(probe) == kNoHandle;
    }));
}

inline int CountRunningEffects()
{
    std::array<Effect, EffectManager::kMaxEffects> probes;
    return static_cast<int>(std::ranges::count_if(probes, [](Effect& probe) {
        probe.Initialise({});
        return EffectManager::GetInstance().StartEffect(probe) == kNoHandle;
    }));
}

/// Takes every slot of the effect manager for as long as it lives.
class BusyEffects
{
public:
    BusyEffects()
    {
        EffectManager::GetInstance().StopAll();
        for (Effect& effect : m_effects)
        {
            effect.Initialise({{CYCLEMODE_ONCE, 0, kInfiniteTime}});
            EffectManager::GetInstance().StartEffect(effect);
        }
    }

private:
    std::array<Effect, EffectManager::kMaxEffects> m_effects;
};
