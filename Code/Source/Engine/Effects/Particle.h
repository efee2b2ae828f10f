/// One small animated sprite of a particle effect.
#pragma once

#include "Engine/Animation/AnimSpriteArray.h"
#include "GFX/RenderableSpriteArray.h"

/// While active it flips through its pages, fades out and changes size, until its life is over.
class Particle
{
public:
    /// The scale that a particle is born with; it ends at its own size.
    enum EParticleScaling : int
    {
        PARTICLESCALING_NONE, ///< Always 1, whatever its size.
        PARTICLESCALING_FROM_LARGE,
        PARTICLESCALING_FROM_SMALL
    };

    /// Leaves the particle idle.
    void SetupParticle(GFX::TextureSpan textures, Time lifetime, const Colour& colour, EParticleScaling scaling,
                       float size);
    void Terminate();

    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    void StopAnimation();

    /// Ages the particle; false once it has fallen idle.
    bool Update(Time delta);
    void Render(GFX::Renderer& renderer) const;

    GFX::Frame& GetFrame() { return m_frame; }
    const GFX::Frame& GetFrame() const { return m_frame; }
    const GFX::Sprite& GetSprite() const { return m_sprite.GetSprite(); }

    void SetLifetime(Time lifeLeft) { m_lifeLeft = lifeLeft; }
    void SetScale(float size) { m_size = size; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetSpeed() const { return m_speed; }
    void SetDirection(const Vec3& direction) { m_direction = direction; }
    const Vec3& GetDirection() const { return m_direction; }

private:
    float GetScale(float youth) const;

    GFX::Frame m_frame;
    GFX::RenderableSpriteArray m_sprite;
    AnimSpriteArray m_flipBook;
    int m_flipBookHandle = kNoHandle;
    EParticleScaling m_scaling = PARTICLESCALING_NONE;
    Time m_lifeLeft;
    Time m_lifetime;
    Vec3 m_direction;
    float m_speed = 0.0f;
    float m_size = 1.0f;
    bool m_active = false;
};
