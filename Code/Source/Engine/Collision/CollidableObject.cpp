/*
 * Keeps the links to a frame and a bounding shape that others own, and offers the derived shapes a
 * cheap early test and a common way to fill in a result.
 */
#include "Engine/Collision/CollidableObject.h"

#include "Engine/Collision/CollidableSphere.h"

#include <cassert>

void CollidableObject::Initialise(GFX::Frame* frame, const CollidableObject* bounding)
{
    m_frame = frame;
    m_bounding = bounding;
    m_initialised = true;
}

void CollidableObject::Terminate()
{
    m_frame = nullptr;
    m_initialised = false;
}

void CollidableObject::SetLocalPosition(const Vec3& position)
{
    assert(m_frame);
    m_frame->SetLocalPosition(position);
}

bool CollidableObject::TrivialReject(const CollidableObject& other) const
{
    if (!m_bounding)
        return false;
    const auto* bounds = m_bounding->As<CollidableSphere>();
    const auto* sphere = other.As<CollidableSphere>();
    // Anything but a pair of spheres gives false, so the exact test still runs. The bounds compare
    // local positions, so both frames need the same parent.
    return bounds && sphere && !bounds->CheckCollision(*sphere);
}

CollisionResult CollidableObject::MakeResult(const CollidableObject& sphere, const Vec3& contact, const Vec3& normal,
                                             float distance) const
{
    return {this, &sphere, contact, normal, -normal, distance};
}
