/*
 * Runs one particle: a sprite that fades and changes scale over its lifetime while a flip-book
 * turns its pages. SetupParticle prepares it but leaves it inactive; SetActive launches it and
 * starts the flip-book, and Update ages it until it switches itself off.
 */
#include "Engine/Effects/Particle.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Maths.h"

namespace
{
constexpr float kPagesPerSecond = 5.0f;
constexpr float kLargeBirthScale = 0.8f;
constexpr float kSmallBirthScale = 0.2f;
constexpr float kFullAlpha = 255.0f;
} // namespace

void Particle::SetupParticle(GFX::TextureSpan textures, Time lifetime, const Colour& colour, EParticleScaling scaling,
                             float size)
{
    // Stops a flip-book left from an earlier use before its sprite and settings are replaced.
    SetActive(false);
    m_lifeLeft = m_lifetime = lifetime;
    m_scaling = scaling;
    m_size = size;

    m_sprite.Initialise(m_frame, textures);
    m_sprite.GetSprite().SetColour(colour);
    m_sprite.GetSprite().SetScale(size);

    // Without pages the flip-book stays uninitialised, and the animation system refuses it.
    m_flipBook.Terminate();
    if (textures.empty())
        return;
    AnimSpriteArray::AnimSpriteArraySettings flipBook;
    flipBook.mode = CYCLEMODE_LOOP;
    flipBook.loopCount = kLoopForever;
    flipBook.framesPerSecond = kPagesPerSecond;
    flipBook.sprite = &m_sprite;
    m_flipBook.Initialise(flipBook);
}

void Particle::Terminate()
{
    SetActive(false);
    // The flip-book was given a pointer to the sprite, so it ends first.
    m_flipBook.Terminate();
    m_sprite.Terminate();
    m_frame.DetachAll();
}

void Particle::SetActive(bool active)
{
    m_active = active;
    // Stopping first keeps a second activation from losing the handle of a flip-book that still
    // runs.
    StopAnimation();
    if (active)
        m_flipBookHandle = AnimationSystem::GetInstance().StartAnim(m_flipBook);
}

void Particle::StopAnimation()
{
    AnimationSystem::GetInstance().StopAnim(m_flipBookHandle);
    m_flipBookHandle = kNoHandle;
}

bool Particle::Update(Time delta)
{
    // The lifetime test prevents a division by zero below. A delta equal to the time left passes,
    // giving one last update at youth 0.
    if (delta > m_lifeLeft || m_lifetime == Time())
    {
        SetActive(false);
        return false;
    }

    m_lifeLeft -= delta;
    // With 250 of 1000 ms left youth is 0.25, so alpha is 63.75, cut to 63.
    const float youth = static_cast<float>(m_lifeLeft.GetTime()) / static_cast<float>(m_lifetime.GetTime());
    m_sprite.GetSprite().SetAlpha(static_cast<std::uint8_t>(Maths_ToInt(kFullAlpha * youth)));
    m_sprite.GetSprite().SetScale(GetScale(youth));
    return m_active;
}

void Particle::Render(GFX::Renderer& renderer) const
{
    if (m_active)
        m_sprite.Render(renderer);
}

/// Youth is 1 at launch and 0 at the end of the particle's life.
float Particle::GetScale(float youth) const
{
    switch (m_scaling)
    {
    case PARTICLESCALING_FROM_LARGE:
        // Youth falls, so the scale runs from the birth scale to m_size: with size 2 and youth
        // 0.25 it is 1.7.
        return Maths_Lerp(m_size, kLargeBirthScale, youth);
    case PARTICLESCALING_FROM_SMALL:
        return Maths_Lerp(m_size, kSmallBirthScale, youth);
    case PARTICLESCALING_NONE:
        break;
    }
    return 1.0f;
}
