/// An effect that throws out small animated sprites: trails, puffs and celebrations.
#pragma once

#include "Engine/Core/Timer.h"
#include "Engine/Effects/Effect.h"
#include "Engine/Effects/Particle.h"

#include <array>
#include <memory>

/// Launches an idle one of its five particles at every emission interval, upwards within a spread.
class ParticleEffect : public Effect
{
public:
    static constexpr int kNumParticles = 5;

    struct ParticleEffectSettings : EffectSettings
    {
        GFX::Frame* parent = nullptr; ///< Particles start wherever this frame is.
        Colour colour{};
        GFX::TextureList textures{};
        Time particleLifetime{};
        Time emissionInterval{};
        Particle::EParticleScaling scaling = Particle::PARTICLESCALING_NONE;
        float spread = 0.0f; ///< Radians to either side of straight up.
        float minSpeed = 0.0f;
        float maxSpeed = 0.0f;
        bool randomSize = false;
    };

    void Initialise(const ParticleEffectSettings& settings);
    void SetupEffect(const ParticleEffectSettings& settings);
    void Terminate() override;

    void Stop() override;
    void Reset() override;
    bool Update(Time delta) override;
    void Render(GFX::Renderer& renderer) override;

    const std::array<Particle, kNumParticles>& GetParticles() const { return m_particles; }

private:
    void Emit();
    void Aim(Particle& particle) const;

    ParticleEffectSettings m_settings;
    std::array<Particle, kNumParticles> m_particles;
    GFX::Frame m_emitter;
    std::unique_ptr<Timer> m_emissionTimer = Timer::CreateTimer();
};
