/// The objects that a bean can hit, packed so that the many which are far from it cost almost nothing to pass over.
#pragma once

#include "Table/GameObjectTableBase.h"

#include <cmath>

/// Each object is kept with a square that holds its whole shape. The list only ever spares the exact test of an object
/// that could not have been hit, so it changes no result.
class ObstacleList
{
public:
    /// Takes the table's objects as they now stand, in its order.
    void Build(const GameObjectTableBase& table);
    void Clear() { m_obstacles.Clear(); }

    /// Offers each active object that is near the sphere to `isHit`, in order, and returns the first that it accepts.
    template <typename Test>
    PhysicsObject* FindFirst(const Vec3& centre, float radius, Test isHit) const
    {
        const float x = centre.x();
        const float y = centre.y();
        for (const Obstacle& obstacle : m_obstacles)
        {
            const float reach = obstacle.halfSide + radius;
            if (std::abs(obstacle.y - y) > reach || std::abs(obstacle.x - x) > reach) [[likely]]
                continue;
            if (obstacle.object->IsActive() && isHit(*obstacle.object))
                return obstacle.object;
        }
        return nullptr;
    }

private:
    struct Obstacle
    {
        float x = 0.0f;
        float y = 0.0f;
        float halfSide = 0.0f;
        PhysicsObject* object = nullptr;
    };

    FArray<Obstacle, GameObjectTableBase::kMaxObjects> m_obstacles;
};
