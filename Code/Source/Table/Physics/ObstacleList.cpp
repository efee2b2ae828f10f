/*
 * Turns the table's collidable objects, balls excepted, into centres and half-sides that FindFirst
 * can compare with a bean before any exact test. The entries are a snapshot: a static object moved
 * after Build is still looked for at its old place until the list is built again.
 */
#include "Table/Physics/ObstacleList.h"

#include "Engine/Collision/CollidableArc.h"
#include "Engine/Collision/CollidableLine.h"
#include "Table/Objects/Ball.h"
#include "Table/Physics/ShapeTest.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr float kAnywhere = std::numeric_limits<float>::infinity();
/// Far more than the exact tests can lose to rounding.
constexpr float kSlack = 1.0f;

/// How far a shape extends from its frame.
float GetExtent(const CollidableObject& shape)
{
    if (const auto* sphere = shape.As<CollidableSphere>())
        return sphere->GetRadius();
    if (const auto* arc = shape.As<CollidableArc>())
        return arc->GetRadius();
    if (const auto* line = shape.As<CollidableLine>())
        return std::max(line->GetStart().magnitude(), line->GetEnd().magnitude());
    // Groups and other shapes have no simple extent here, so they are never passed over by
    // distance.
    return kAnywhere;
}
} // namespace

void ObstacleList::Build(const GameObjectTableBase& table)
{
    Clear();
    for (GameObject* object : table.GetGameObjects())
    {
        const CollidableObject* shape = GetShapeOf(*object);
        if (!shape || object->Is<Ball>())
            continue;

        const Vec3 centre = shape->GetLocalPosition();
        // An object that can move gets an infinite square, since its stored centre may go stale. A
        // static sphere of radius 10 gets 11, so a bean of radius 6 skips it beyond 17 on either
        // axis.
        const float halfSide = object->IsStatic() ? GetExtent(*shape) + kSlack : kAnywhere;
        m_obstacles.Append({centre.x(), centre.y(), halfSide, static_cast<PhysicsObject*>(object)});
    }
}
