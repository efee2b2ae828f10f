/*
 * Sets up a coin that beans pass through, and hides it on contact before the base class handles
 * the collision.
 */
#include "Table/Objects/GameObjectGoldCoin.h"

#include "Engine/Resources/ResourceManager.h"

namespace
{
constexpr float kRadius = 20.0f;
}

void GameObjectGoldCoin::Initialise()
{
    m_picture.Initialise(GetFrame(), FindTexture("GOLDCOIN"));
    m_sphere.Initialise(GetFrame(), kRadius);
    MakeIntangible();
    PhysicsObject::Initialise(&m_picture, m_sphere);
}

void GameObjectGoldCoin::ProcessCollision(PhysicsObject& other, Time time)
{
    SetVisible(false);
    PhysicsObject::ProcessCollision(other, time);
}
