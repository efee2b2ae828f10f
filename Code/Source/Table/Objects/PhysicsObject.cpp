/*
 * Gives an object its shape, brings its motion to rest and keeps the partner and time of its
 * latest collision.
 */
#include "Table/Objects/PhysicsObject.h"

void PhysicsObject::Initialise(GFX::Renderable* renderable, const CollidableObject& shape)
{
    m_collisionInfo.Reset();
    m_collidable = &shape;
    Halt();
    GameObject::Initialise(renderable);
}

void PhysicsObject::Reset()
{
    // Halt leaves the shape, property, restitution and last collision as they are.
    Halt();
    GameObject::Reset();
}

void PhysicsObject::ProcessCollision(PhysicsObject& other, Time time)
{
    m_collisionInfo.other = &other;
    m_collisionInfo.time = time;
}

void PhysicsObject::MakeIntangible()
{
    m_property = PHYSICSPROPERTY_PASSTHROUGH;
    m_restitution = 1.0f;
}

void PhysicsObject::Halt()
{
    m_state = PHYSICSSTATE_FREE;
    m_direction = Vec3();
    m_speed = 0.0f;
}
