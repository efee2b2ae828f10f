/// The small flip-book animations of a table (explosions, splashes, sparks, glints) and the pool that plays them.
#pragma once

#include "Engine/Core/Colour.h"
#include "Table/Effects/EffectSpotAnim.h"

#include <array>

enum ESpotEffect : int
{
    SPOTEFFECT_DESTROYEXPLOSION,
    SPOTEFFECT_CHANGERSPLASH,
    SPOTEFFECT_SPARK,
    SPOTEFFECT_BUZZ,
    SPOTEFFECT_STRAIGHTBLOCKGLINT,
    SPOTEFFECT_CURVEDBLOCKGLINT,
    SPOTEFFECT_SKEWEDBLOCKGLINT,
    SPOTEFFECT_PEGGLINT,
    SPOTEFFECT_COINGLINT,
    SPOTEFFECT_PEGHIT,
    SPOTEFFECT_EXPLOSION2,
    SPOTEFFECT_EXPLOSION1,
    SPOTEFFECT_COUNT,
};

class SpotEffectPool
{
public:
    static constexpr int kSize = 24;

    void Initialise();
    void Terminate();

    /// Returns the `EffectManager` handle. With the whole pool busy, the effect closest to its end is cut short.
    int Play(GFX::Frame& parent, ESpotEffect kind, float radians, const Vec3& position, const Colour& colour);

private:
    std::array<GFX::TextureList, SPOTEFFECT_COUNT> m_pages;
    std::array<EffectSpotAnim, kSize> m_effects;
};
