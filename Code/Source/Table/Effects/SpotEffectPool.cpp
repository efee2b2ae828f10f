#include "Table/Effects/SpotEffectPool.h"

#include "Engine/Effects/EffectManager.h"
#include "Engine/Resources/ResourceManager.h"

#include <algorithm>
#include <string_view>

namespace
{
struct FlipBook
{
    std::string_view prefix; ///< Of the pages' ids, which count from 1.
    int pages = 0;
    float pagesPerSecond = 0.0f;
    int repeats = 0;
};

/// By `ESpotEffect`.
constexpr std::array<FlipBook, SPOTEFFECT_COUNT> kFlipBooks{{
    {"DESTROYEXPLOSION_", 6, 15.0f},
    {"CHANGER_SPLASH_", 8, 15.0f},
    {"SPARK_", 2, 10.0f},
    {"BUZZ_", 2, 10.0f, 4},
    {"STRAIGHT_GLINT_", 4, 12.0f},
    {"CURVED_GLINT_", 4, 12.0f},
    {"SKEWED_GLINT_", 4, 12.0f},
    {"PEG_GLINT_", 4, 12.0f},
    {"COIN_GLINT_", 4, 8.0f},
    {"PEGHIT_", 4, 8.0f},
    {"EXPLOSION2_", 5, 15.0f},
    {"EXPLOSION1_", 5, 15.0f},
}};

GFX::TextureList FindPages(int kind)
{
    if (kind == SPOTEFFECT_SPARK)
        return FindTextures({"SPARK_SMALL", "SPARK_LARGE"});
    return FindTextureRun(kFlipBooks[kind].prefix, 1, kFlipBooks[kind].pages);
}
} // namespace

void SpotEffectPool::Initialise()
{
    for (int kind = 0; kind < SPOTEFFECT_COUNT; ++kind)
        m_pages[kind] = FindPages(kind);
}

void SpotEffectPool::Terminate()
{
    for (EffectSpotAnim& effect : m_effects)
        effect.Terminate();
}

int SpotEffectPool::Play(GFX::Frame& parent, ESpotEffect kind, float radians, const Vec3& position,
                         const Colour& colour)
{
    const FlipBook& book = kFlipBooks[kind];
    EffectSpotAnim::EffectSpotAnimSettings settings;
    settings.mode = book.repeats > 0 ? CYCLEMODE_LOOP : CYCLEMODE_ONCE;
    settings.loopCount = book.repeats;
    settings.parent = &parent;
    settings.position = position;
    settings.textures = m_pages[kind];
    settings.framesPerSecond = book.pagesPerSecond;
    settings.rotation = radians;

    EffectSpotAnim& effect = TakeEffect();
    effect.SetupEffect(settings);
    effect.GetSprite().GetSprite().SetColour(colour);
    effect.SetHandle(EffectManager::GetInstance().StartEffect(effect));
    return effect.GetHandle();
}

EffectSpotAnim& SpotEffectPool::TakeEffect()
{
    if (const auto idle = std::ranges::find(m_effects, false, &Effect::IsActive); idle != m_effects.end())
        return *idle;

    EffectSpotAnim& nearestToEnd = *std::ranges::min_element(m_effects, {}, &Effect::GetTimeRemaining);
    EffectManager::GetInstance().StopEffect(nearestToEnd.GetHandle());
    return nearestToEnd;
}
