/*
 * Plays particle effects from a fixed pool, each kind described by a row of numbers and a list of
 * textures. `SetParticleEffect` builds the settings, takes an effect and then either starts it or
 * hands it to the caller's queue. The pool does not know those queues, so it tells waiting effects
 * by their state.
 */
#include "Table/Effects/ParticlePool.h"

#include "Engine/Core/Maths.h"
#include "Engine/Effects/EffectQueue.h"
#include "Engine/Resources/ResourceManager.h"
#include "Table/Effects/Caption.h"
#include "Table/Effects/EffectPool.h"

namespace
{
constexpr int kRepeats = 3;

// Times are in milliseconds and the spread is in radians, where two pi make a full circle.
struct Recipe
{
    std::uint32_t lifetime;
    std::uint32_t emissionInterval;
    Particle::EParticleScaling scaling;
    float spread;
    float minSpeed;
    float maxSpeed;
    bool randomSize;
};

constexpr auto kFixed = Particle::PARTICLESCALING_NONE;
constexpr auto kScaled = Particle::PARTICLESCALING_FROM_LARGE;

// Indexed by `EParticleEffectType`, so the rows must stay in the order of that enumeration.
constexpr std::array<Recipe, PARTICLEEFFECT_COUNT> kRecipes = {{
    {300, 200, kScaled, 0.0f, 0.0f, 0.0f, false},            // star trail
    {666, 200, kFixed, 0.0f, 0.0f, 0.0f, false},             // smoke
    {300, 200, kFixed, 0.0f, 0.0f, 0.0f, false},             // smoke trail
    {1000, 200, kScaled, kPi / 4.0f, 200.0f, 500.0f, true},  // burst
    {500, 200, kScaled, 2.0f * kPi, 400.0f, 800.0f, true},   // fast ring
    {1500, 250, kScaled, kPi / 2.0f, 200.0f, 450.0f, true},  // fountain
    {400, 300, kScaled, 2.0f * kPi, 200.0f, 600.0f, true},   // ring
    {1500, 500, kScaled, kPi / 4.0f, 300.0f, 600.0f, false}, // jet
    {600, 100, kScaled, 0.0f, 0.0f, 0.0f, false},            // zipper trail
}};

GFX::TextureList FindPages(EParticleEffectType kind)
{
    switch (kind)
    {
    case PARTICLEEFFECT_SMOKE:
        return FindTextures({"SMOKETRAIL_1", "SMOKETRAIL_2", "SMOKETRAIL_3", "SMOKETRAIL_4"});
    case PARTICLEEFFECT_SMOKE_TRAIL:
        return FindTextures({"SMOKETRAIL_2", "SMOKETRAIL_3", "SMOKETRAIL_4", "SMOKETRAIL_1"});
    case PARTICLEEFFECT_ZIPPER_TRAIL:
        return FindTextures({"HOLLOW_STAR", "HOLLOW_STAR"});
    // The kinds not named above share the star pages.
    default:
        return FindTextures({"STARTRAIL_1", "STARTRAIL_2", "STARTRAIL_3"});
    }
}

ParticleEffect::ParticleEffectSettings MakeSettings(EParticleEffectType kind, Time duration)
{
    const Recipe& recipe = kRecipes[kind];
    ParticleEffect::ParticleEffectSettings settings;
    settings.mode = CYCLEMODE_LOOP;
    settings.loopCount = kRepeats;
    // A third in whole milliseconds: 1000 becomes 333.
    settings.duration = Time(duration.GetTime() / kRepeats);
    settings.renderId = GAMEEFFECT_TABLE;
    settings.textures = FindPages(kind);
    settings.particleLifetime = Time(recipe.lifetime);
    settings.emissionInterval = Time(recipe.emissionInterval);
    settings.scaling = recipe.scaling;
    settings.spread = recipe.spread;
    settings.minSpeed = recipe.minSpeed;
    settings.maxSpeed = recipe.maxSpeed;
    settings.randomSize = recipe.randomSize;
    return settings;
}

bool IsFree(const Effect& effect)
{
    // An effect handed to a queue is set up but not yet running. Without this test the pool would
    // give it away again before its turn came.
    const bool waitsInQueue = effect.IsInitialised() && effect.IsPending();
    return !effect.IsActive() && !waitsInQueue;
}
} // namespace

int ParticlePool::SetParticleEffect(GFX::Frame& parent, Time duration, EParticleEffectType kind, const Colour& colour,
                                    EffectQueue* queue)
{
    auto settings = MakeSettings(kind, duration);
    settings.parent = &parent;
    settings.colour = colour;

    ParticleEffect& effect = TakeEffect(m_effects, IsFree);
    effect.Initialise(settings);
    if (queue)
    {
        queue->AddEffectToQueue(effect);
        return kNoHandle;
    }

    const int handle = StartEffect(effect);
    // An effect that is set up but never started looks as if it were waiting in a queue, and
    // `IsFree` would go on refusing it. Releasing it gives the place back.
    if (handle == kNoHandle)
        ReleaseEffect(effect);
    return handle;
}

void ParticlePool::Clear()
{
    std::ranges::for_each(m_effects, ReleaseEffect);
}
