/// How a bean flies and bounces on the main table. What a hit means for the game is the table's business.
#pragma once

#include "Engine/Collision/CollisionResult.h"
#include "Table/Physics/ObstacleList.h"

class Ball;
class CollidableLine;
class GameObjectCannon;
class Table;

inline constexpr Vec3 g_vGravityDefault(0.0f, -610.0f, 0.0f);

/// A bean's motion while one step works on it.
struct BeanMotion
{
    Vec3 position;
    /// Of unit length.
    Vec3 direction;
    float speed = 0.0f;

    Vec3 GetVelocity() const { return direction * speed; }
    /// A bean that comes to a dead stop keeps its direction.
    void SetVelocity(const Vec3& velocity);
};

/// The one thing that a bean hit in a step.
struct BeanHit
{
    /// Null for no hit. The walls, the bumpers and the edges of the field are the table itself.
    PhysicsObject* object = nullptr;
    /// Has no shapes when only the edge of the field was reached.
    CollisionResult result;
};

class BeanPhysics
{
public:
    static constexpr float kFieldWidth = 800.0f;
    static constexpr float kFieldHeight = 1200.0f;

    explicit BeanPhysics(Table& table) : m_table(table) {}

    /// Notes where the table's objects stand; due before a bean goes into play.
    void SurveyTable();
    /// Lets go of the table's objects.
    void Clear() { m_obstacles.Clear(); }

    /// Accelerates a bean and moves its frame by one step, never as far as its radius, so that it tunnels through
    /// nothing. Returns its new motion, which the caller stores once the hit has been dealt with.
    BeanMotion Advance(Ball& bean, float seconds) const;
    /// Finds the first thing that the bean touches where its frame now is, and bounces the motion off it.
    BeanHit Bounce(Ball& bean, BeanMotion& motion) const;

private:
    void ApplyForces(const Ball& bean, BeanMotion& motion, float seconds) const;
    Vec3 GetSuction(const Vec3& position, float seconds) const;

    PhysicsObject* CollideWithObjects(Ball& bean, CollisionResult& result, BeanMotion& motion) const;
    bool CollideWithWalls(Ball& bean, CollisionResult& result, BeanMotion& motion) const;

    /// Tests the bean against one shape of an object. A miss leaves `result` and `motion` as they are.
    bool Collide(Ball& bean, PhysicsObject& object, const CollidableObject& shape, CollisionResult& result,
                 BeanMotion& motion) const;
    bool CollideWithGroup(Ball& bean, PhysicsObject& object, const CollidableGroup& group, CollisionResult& result,
                          BeanMotion& motion) const;
    bool CollideWithLine(Ball& bean, PhysicsObject& object, const CollidableLine& line, CollisionResult& result,
                         BeanMotion& motion) const;
    Vec3 GetLineNormal(const Ball& bean, const PhysicsObject& object, const CollidableLine& line,
                       const Vec3& measured) const;

    Table& m_table;
    ObstacleList m_obstacles;
};
