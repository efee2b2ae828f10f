/*
 * Plays small animations from a fixed pool, with a table that gives each kind its textures, speed
 * and repeats. `Initialise` looks up the textures of every kind once and has to run before `Play`,
 * which just indexes them. `Play` then takes an effect, sets it up, tints it and starts it, while
 * `EffectSpotAnim` turns the pages.
 */
#include "Table/Effects/SpotEffectPool.h"

#include "Engine/Resources/ResourceManager.h"
#include "Table/Effects/EffectPool.h"

#include <span>
#include <string_view>

namespace
{
// The order of the names is the order in which the pages are shown. Adding a name makes the
// animation longer, not faster: one pass of six pages at 15 a second takes 396 ms.
constexpr std::string_view s_pExplosionTextureNames[] = {"DESTROYEXPLOSION_1", "DESTROYEXPLOSION_2",
                                                         "DESTROYEXPLOSION_3", "DESTROYEXPLOSION_4",
                                                         "DESTROYEXPLOSION_5", "DESTROYEXPLOSION_6"};
constexpr std::string_view s_pSplatTextureNames[] = {"CHANGER_SPLASH_1", "CHANGER_SPLASH_2", "CHANGER_SPLASH_3",
                                                     "CHANGER_SPLASH_4", "CHANGER_SPLASH_5", "CHANGER_SPLASH_6",
                                                     "CHANGER_SPLASH_7", "CHANGER_SPLASH_8"};
constexpr std::string_view s_pSparkTextureNames[] = {"SPARK_SMALL", "SPARK_LARGE"};
constexpr std::string_view s_pBuzzTextureNames[] = {"BUZZ_1", "BUZZ_2"};
constexpr std::string_view s_pStraightBlockGlintTextureNames[] = {"STRAIGHT_GLINT_1", "STRAIGHT_GLINT_2",
                                                                  "STRAIGHT_GLINT_3", "STRAIGHT_GLINT_4"};
constexpr std::string_view s_pCurvedBlockGlintTextureNames[] = {"CURVED_GLINT_1", "CURVED_GLINT_2", "CURVED_GLINT_3",
                                                                "CURVED_GLINT_4"};
constexpr std::string_view s_pSkewedBlockGlintTextureNames[] = {"SKEWED_GLINT_1", "SKEWED_GLINT_2", "SKEWED_GLINT_3",
                                                                "SKEWED_GLINT_4"};
constexpr std::string_view s_pPegGlintTextureNames[] = {"PEG_GLINT_1", "PEG_GLINT_2", "PEG_GLINT_3", "PEG_GLINT_4"};
constexpr std::string_view s_pCoinGlintTextureNames[] = {"COIN_GLINT_1", "COIN_GLINT_2", "COIN_GLINT_3",
                                                         "COIN_GLINT_4"};
constexpr std::string_view s_pPegHitTextureNames[] = {"PEGHIT_1", "PEGHIT_2", "PEGHIT_3", "PEGHIT_4"};
constexpr std::string_view s_pExplosion2TextureNames[] = {"EXPLOSION2_1", "EXPLOSION2_2", "EXPLOSION2_3",
                                                          "EXPLOSION2_4", "EXPLOSION2_5"};
constexpr std::string_view s_pExplosion1TextureNames[] = {"EXPLOSION1_1", "EXPLOSION1_2", "EXPLOSION1_3",
                                                          "EXPLOSION1_4", "EXPLOSION1_5"};

// With `repeats` at 0 the book is played once; a higher number makes it loop.
struct FlipBook
{
    // Refers to one of the arrays above and copies nothing.
    std::span<const std::string_view> pages;
    float pagesPerSecond = 0.0f;
    int repeats = 0;
};

/// By `ESpotEffect`.
constexpr std::array<FlipBook, SPOTEFFECT_COUNT> kFlipBooks{{
    {s_pExplosionTextureNames, 15.0f},
    {s_pSplatTextureNames, 15.0f},
    {s_pSparkTextureNames, 10.0f},
    {s_pBuzzTextureNames, 10.0f, 4},
    {s_pStraightBlockGlintTextureNames, 12.0f},
    {s_pCurvedBlockGlintTextureNames, 12.0f},
    {s_pSkewedBlockGlintTextureNames, 12.0f},
    {s_pPegGlintTextureNames, 12.0f},
    {s_pCoinGlintTextureNames, 8.0f},
    {s_pPegHitTextureNames, 8.0f},
    {s_pExplosion2TextureNames, 15.0f},
    {s_pExplosion1TextureNames, 15.0f},
}};
} // namespace

void SpotEffectPool::Initialise()
{
    for (int kind = 0; kind < SPOTEFFECT_COUNT; ++kind)
        m_pages[kind] = FindTextures(kFlipBooks[kind].pages);
}

// Does not stop the effects in the manager, as `ReleaseEffect` would:
// `GameObjectTableBase::Terminate` has called `StopAll` by then.
void SpotEffectPool::Terminate()
{
    for (EffectSpotAnim& effect : m_effects)
        effect.Terminate();
}

int SpotEffectPool::Play(GFX::Frame& parent, ESpotEffect kind, float radians, const Vec3& position,
                         const Colour& colour)
{
    // `kind` is used as an index without a check, so it must be a real kind and not
    // `SPOTEFFECT_COUNT`.
    const FlipBook& book = kFlipBooks[kind];
    EffectSpotAnim::EffectSpotAnimSettings settings;
    // In the present table just the buzz has repeats, so it loops with a count of 4 and the others
    // play once.
    settings.mode = book.repeats > 0 ? CYCLEMODE_LOOP : CYCLEMODE_ONCE;
    settings.loopCount = book.repeats;
    settings.parent = &parent;
    settings.position = position;
    settings.textures = m_pages[kind];
    settings.framesPerSecond = book.pagesPerSecond;
    settings.rotation = radians;

    // `Play` starts its effects itself and puts none in a queue, so an idle one is free.
    EffectSpotAnim& effect = TakeEffect(m_effects, [](const Effect& member) { return !member.IsActive(); });
    effect.SetupEffect(settings);
    // This has to follow `SetupEffect`, which initialises the sprite anew, and it precedes the
    // start so that the first picture already has the colour.
    effect.GetSprite().GetSprite().SetColour(colour);
    // If the manager is full, the effect stays idle and so remains free for the next call.
    return StartEffect(effect);
}
