/*
 * Both public tests only choose which positions to compare, local or world, and leave the rest to
 * CheckCentres.
 */
#include "Engine/Collision/CollidableSphere.h"

namespace
{
constexpr float kContactMargin = 0.01f;
}

void CollidableSphere::Initialise(GFX::Frame& frame, float radius, const CollidableObject* bounding)
{
    CollidableObject::Initialise(&frame, bounding);
    m_radius = radius;
}

bool CollidableSphere::CheckCollision(const CollidableSphere& other, CollisionResult* result) const
{
    return CheckCentres(GetLocalPosition(), other, other.GetLocalPosition(), result);
}

bool CollidableSphere::CheckWorldCollision(const CollidableSphere& other, CollisionResult* result) const
{
    return CheckCentres(GetWorldPosition(), other, other.GetWorldPosition(), result);
}

bool CollidableSphere::CheckCentres(const Vec3& centre, const CollidableSphere& other, const Vec3& otherCentre,
                                    CollisionResult* result) const
{
    const Vec3 offset = otherCentre - centre;
    const float reach = m_radius + other.m_radius;
    // Comparing squares avoids a square root on a miss. Spheres that just meet do not touch: radii
    // 1 and 2 at distance 3 give 9 < 9.
    const bool touches = offset.magnitudeSq() < reach * reach;
    if (touches && result)
    {
        // The unit vector is worked out only when the caller wants a result.
        const Vec3 normal = offset.Normalised();
        *result = MakeResult(other, centre + normal * (other.m_radius + kContactMargin), normal);
    }
    return touches;
}
