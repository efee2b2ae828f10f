/*
 * Tests a sphere in two stages: its distance from the arc's centre, then its angle from the middle
 * of the span. Beyond the span the two cap spheres decide. Both stages rest on what
 * SetCollidableArc derives, which Initialise calls once the caps hang from the arc's frame.
 */
#include "Engine/Collision/CollidableArc.h"

#include "Engine/Core/Maths.h"
#include "Engine/Core/Matrix44.h"

namespace
{
constexpr float kCapRadius = 0.1f;
constexpr float kBodyHitDistance = 0.5f;

Vec3 GetDirection(float degrees)
{
    Matrix44 rotation;
    rotation.SetRotationZAxis(Maths_DegreesToRadians(degrees));
    return rotation.MultiplyTransform3(Vec3(0.0f, 1.0f, 0.0f));
}
} // namespace

void CollidableArc::Cap::Initialise(GFX::Frame& parent)
{
    frame.Clear();
    parent.AttachFrame(frame);
    sphere.Initialise(frame, kCapRadius);
}

void CollidableArc::Cap::Terminate()
{
    sphere.Terminate();
    frame.DetachAll();
}

void CollidableArc::Initialise(GFX::Frame& frame, float radius, float startDegrees, float endDegrees,
                               const CollidableObject* bounding)
{
    CollidableObject::Initialise(&frame, bounding);
    m_startCap.Initialise(frame);
    m_endCap.Initialise(frame);
    SetCollidableArc(radius, startDegrees, endDegrees);
}

void CollidableArc::Terminate()
{
    m_startCap.Terminate();
    m_endCap.Terminate();
    CollidableObject::Terminate();
}

void CollidableArc::SetCollidableArc(float radius, float startDegrees, float endDegrees)
{
    const Vec3 startDirection = GetDirection(startDegrees);
    m_radius = radius;
    // The end angle must carry on past 360 rather than wrap: 350 to 370 covers 20 degrees, but 350
    // to 10 has its middle at 180 and covers the other 340.
    m_middleDirection = GetDirection((startDegrees + endDegrees) * 0.5f);
    // From -30 to 30 degrees this is 0.866, and a larger dot product means a smaller angle from
    // the middle.
    m_cosHalfSpan = Vec3::dotProduct(startDirection, m_middleDirection);
    m_startCap.frame.SetLocalPosition(startDirection * radius);
    m_endCap.frame.SetLocalPosition(GetDirection(endDegrees) * radius);
}

bool CollidableArc::CheckCollision(const CollidableSphere& sphere, CollisionResult* result) const
{
    if (TrivialReject(sphere))
        return false;

    const Vec3 offset = sphere.GetWorldPosition() - GetWorldPosition();
    const float distance = offset.magnitude();
    // For radius 5 and a sphere of radius 1, only distances strictly between 4 and 6 go on.
    if (distance >= m_radius + sphere.GetRadius() || distance <= m_radius - sphere.GetRadius())
        return false;

    const Vec3 outwards = offset.Normalised();
    if (Vec3::dotProduct(outwards, m_middleDirection) < m_cosHalfSpan)
    {
        // The start cap wins when both are hit. The caps hang from the arc's own frame, so local
        // positions would not compare.
        return m_startCap.sphere.CheckWorldCollision(sphere, result) ||
               m_endCap.sphere.CheckWorldCollision(sphere, result);
    }

    if (result)
        *result = MakeResult(sphere, outwards * m_radius, distance > m_radius ? outwards : -outwards, kBodyHitDistance);
    return true;
}
