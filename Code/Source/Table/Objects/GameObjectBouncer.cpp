/*
 * Sets up a fixed, round body whose restitution factor lies above 1, so that a rebound gains
 * speed; picture and shape share the object's frame.
 */
#include "Table/Objects/GameObjectBouncer.h"

#include "Engine/Resources/ResourceManager.h"

namespace
{
constexpr float kRadius = 40.0f;
constexpr float kRestitution = 1.3f;
} // namespace

void GameObjectBouncer::Initialise(const Vec3& position)
{
    SetLocalPosition(position);
    m_picture.Initialise(GetFrame(), FindTexture("BOUNCER_X1"));
    m_sphere.Initialise(GetFrame(), kRadius);
    SetRestitutionFactor(kRestitution);
    PhysicsObject::Initialise(&m_picture, m_sphere);
}

void GameObjectBouncer::PlaySound()
{
    m_sound.Play(SOUND_BOUNCER);
}
