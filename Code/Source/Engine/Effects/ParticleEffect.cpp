#include "Engine/Effects/ParticleEffect.h"

#include "Engine/Core/Random.h"

#include <algorithm>

namespace
{
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
/// Added to a particle's velocity at every step, however long the step is.
constexpr Vec3 kPullPerStep{0.0f, -10.0f, 0.0f};
constexpr float kParticleDepth = -2.0f;
constexpr float kSmallestSize = 0.25f;
constexpr float kFullSize = 1.0f;

float DrawRandomSize()
{
    return Random().GetFloat(kSmallestSize, kFullSize);
}

void Fly(Particle& particle, Time delta)
{
    const Vec3 velocity = particle.GetDirection() * particle.GetSpeed() + kPullPerStep;
    const Vec3 position = particle.GetFrame().GetLocalPosition() + velocity * delta.TimeInSecondsAsFloat();
    particle.GetFrame().SetLocalPosition(position.x(), position.y(), kParticleDepth);
    particle.SetDirection(velocity.Normalised());
    particle.SetSpeed(velocity.magnitude());
    particle.Update(delta);
}
} // namespace

void ParticleEffect::Initialise(const ParticleEffectSettings& settings)
{
    Effect::Initialise();
    SetupEffect(settings);
}

void ParticleEffect::SetupEffect(const ParticleEffectSettings& settings)
{
    m_settings = settings;
    for (Particle& particle : m_particles)
    {
        const float size = settings.randomSize ? DrawRandomSize() : kFullSize;
        particle.SetupParticle(settings.textures, settings.particleLifetime, settings.colour, settings.scaling, size);
        Aim(particle);
    }

    m_emitter.Clear();
    if (settings.parent)
        settings.parent->AttachFrame(m_emitter);
    Effect::SetupEffect(settings);
}

void ParticleEffect::Terminate()
{
    for (Particle& particle : m_particles)
        particle.Terminate();
    m_emitter.DetachAll();
    Effect::Terminate();
}

/// Nothing ages the particles of a stopped effect, so their flip-books would keep their animation slots for good.
void ParticleEffect::Stop()
{
    Effect::Stop();
    for (Particle& particle : m_particles)
        particle.SetActive(false);
}

void ParticleEffect::Reset()
{
    Effect::Reset();
    m_emissionTimer->Reset();
}

bool ParticleEffect::Update(Time delta)
{
    // An effect that its owner terminated while it waited in a queue has no sprites left to launch.
    if (Effect::Update(delta) || !IsInitialised())
        return true;

    m_emissionTimer->UpdateTimer();
    if (m_emissionTimer->GetTimeSinceStart() > m_settings.emissionInterval)
        Emit();

    for (Particle& particle : m_particles)
        if (particle.IsActive())
            Fly(particle, delta);
    return false;
}

void ParticleEffect::Render(GFX::Renderer& renderer)
{
    for (const Particle& particle : m_particles)
        particle.Render(renderer);
}

/// When all the particles are busy the timer runs on, and the first to fall idle is launched at once.
void ParticleEffect::Emit()
{
    const auto particle = std::ranges::find(m_particles, false, &Particle::IsActive);
    if (particle == m_particles.end())
        return;

    particle->SetActive(true);
    particle->SetLifetime(m_settings.particleLifetime);
    particle->GetFrame().SetLocalPosition(m_emitter.GetWorldPosition());
    Aim(*particle);
    if (m_settings.randomSize)
        particle->SetScale(DrawRandomSize());
    m_emissionTimer->Reset();
}

void ParticleEffect::Aim(Particle& particle) const
{
    Random random;
    Matrix44 turn;
    turn.SetRotationZAxis(random.GetFloat(-m_settings.spread, m_settings.spread));
    particle.SetDirection(turn.Multiply3(kUp));
    particle.SetSpeed(random.GetFloat(m_settings.minSpeed, m_settings.maxSpeed));
}
