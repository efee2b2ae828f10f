/*
 * Undoes the stretch so that an ellipse can be tested as a plain circle, then stretches the answer
 * back.
 */
#include "Engine/Collision/CollidableRing.h"

void CollidableRing::Initialise(GFX::Frame& frame, const Vec3& scale, float radius, const CollidableObject* bounding)
{
    CollidableObject::Initialise(&frame, bounding);
    m_radius = radius;
    m_scale = scale;
}

bool CollidableRing::CheckCollision(const CollidableSphere& sphere, CollisionResult* result) const
{
    const Vec3 offset = ToCircleSpace(sphere.GetLocalPosition());
    const float distance = offset.magnitude();
    // Only the outline counts: a sphere well inside or wholly outside does not touch.
    const bool touches = distance > m_radius - sphere.GetRadius() && distance < m_radius + sphere.GetRadius();
    if (touches && result)
    {
        const Vec3 outwards = offset.Normalised();
        *result = MakeResult(sphere, GetPointOnRing(outwards), -outwards);
    }
    return touches;
}

Vec3 CollidableRing::ClampVector(const Vec3& point) const
{
    const Vec3 offset = ToCircleSpace(point);
    // With the centre at the origin, scale (2, 1, 1) and radius 3, the point (8, 0, 0) becomes (4,
    // 0, 0) in circle space, lies outside, and comes back as (6, 0, 0).
    return offset.magnitudeSq() > m_radius * m_radius ? GetPointOnRing(offset.Normalised()) : point;
}

Vec3 CollidableRing::ToCircleSpace(const Vec3& point) const
{
    return (point - GetLocalPosition()) / m_scale;
}

Vec3 CollidableRing::GetPointOnRing(const Vec3& circleDirection) const
{
    return GetLocalPosition() + circleDirection * m_radius * m_scale;
}
