/// The table's trails, puffs and fireworks, and the pool that plays them.
#pragma once

#include "Engine/Effects/ParticleEffect.h"

#include <array>

class EffectQueue;

enum EParticleEffectType : int
{
    PARTICLEEFFECT_STAR_TRAIL,
    PARTICLEEFFECT_SMOKE,
    PARTICLEEFFECT_SMOKE_TRAIL,
    PARTICLEEFFECT_BURST,
    PARTICLEEFFECT_FAST_RING,
    PARTICLEEFFECT_FOUNTAIN,
    PARTICLEEFFECT_RING,
    PARTICLEEFFECT_JET,
    PARTICLEEFFECT_ZIPPER_TRAIL,
    PARTICLEEFFECT_COUNT,
};

class ParticlePool
{
public:
    static constexpr int kSize = 12;

    /// Plays an effect that follows `parent`, for four cycles of a third of `duration` each. Returns the
    /// `EffectManager` handle, or `kNoHandle` when it is left to `queue` to start it.
    int SetParticleEffect(GFX::Frame& parent, Time duration, EParticleEffectType kind, const Colour& colour,
                          EffectQueue* queue = nullptr);
    /// Stops every effect.
    void Clear();

private:
    std::array<ParticleEffect, kSize> m_effects;
};
