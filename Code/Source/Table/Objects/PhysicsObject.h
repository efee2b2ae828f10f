/// A game object that takes part in the bean physics: it has a shape, and beans bounce off it or pass through it.
#pragma once

#include "Engine/Collision/CollisionResult.h"
#include "Engine/Core/Time.h"
#include "Table/Objects/GameObject.h"

class CollidableObject;

class PhysicsObject : public GameObject
{
public:
    enum EPhysicsProperty : int
    {
        PHYSICSPROPERTY_SOLID,
        PHYSICSPROPERTY_PASSTHROUGH, ///< The touch is still reported to the rules.
    };

    enum EPhysicsState : int
    {
        PHYSICSSTATE_FREE,     ///< Flies under gravity.
        PHYSICSSTATE_THRUST,   ///< Accelerates along its own direction.
        PHYSICSSTATE_CAPTURED, ///< Is held: no force acts on it.
    };

    /// The last collision.
    struct CollisionInfo
    {
        CollisionResult result;
        PhysicsObject* other = nullptr;
        Time time;

        void Reset() { *this = {}; }
    };

    bool IsCollidable() const override { return true; }

    /// Also stops the object and sets it free.
    void Reset() override;

    /// The share of its speed that a bean keeps after hitting `shape`, which is one of this object's shapes or null.
    virtual float GetRestitutionFactor(const CollidableObject* /*shape*/) const { return m_restitution; }
    virtual EPhysicsProperty GetPhysicsProperty(const CollidableObject* /*shape*/) const { return m_property; }
    bool IsSolid(const CollidableObject* shape) const { return GetPhysicsProperty(shape) == PHYSICSPROPERTY_SOLID; }

    /// The object's own reaction to a hit, once the table's rules have dealt with it.
    virtual void ProcessCollision(PhysicsObject& other, Time time);

    void SetLastCollision(const CollisionResult& result) { m_collisionInfo.result = result; }
    const CollisionInfo& GetCollisionInfo() const { return m_collisionInfo; }

    const CollidableObject* GetCollidable() const { return m_collidable; }
    void SetPhysicsProperty(EPhysicsProperty property) { m_property = property; }
    void SetRestitutionFactor(float restitution) { m_restitution = restitution; }

    EPhysicsState GetPhysicsState() const { return m_state; }
    void SetPhysicsState(EPhysicsState state) { m_state = state; }

    /// Velocity is held as a unit direction and a speed in table units per second.
    const Vec3& GetDirection() const { return m_direction; }
    void SetDirection(const Vec3& direction) { m_direction = direction; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

protected:
    void Initialise(GFX::Renderable* renderable, const CollidableObject& shape);
    void SetCollidable(const CollidableObject& shape) { m_collidable = &shape; }

    /// Lets beans through without slowing them.
    void MakeIntangible();

private:
    static constexpr float kDefaultRestitution = 0.85f;

    void Halt();

    const CollidableObject* m_collidable = nullptr;
    EPhysicsProperty m_property = PHYSICSPROPERTY_SOLID;
    EPhysicsState m_state = PHYSICSSTATE_FREE;
    float m_restitution = kDefaultRestitution;
    Vec3 m_direction;
    float m_speed = 0.0f;
    CollisionInfo m_collisionInfo;
};
