/*
 * Finds where the endless line through both ends crosses the sphere, by solving a quadratic in t,
 * then asks whether a crossing lies on the part that counts. The ends stay relative to the frame's
 * position, so the sphere's centre is brought into that space and the contact is moved back out.
 * Direction and length are stored only for describing a hit.
 */
#include "Engine/Collision/CollidableLine.h"

#include "Engine/Core/Maths.h"

#include <cmath>

namespace
{
/// Whether a point, as a fraction of the line's length, lies on the part that can be hit.
bool IsClearOfEnds(float t)
{
    return t >= 0.01f && t <= 0.99f;
}
} // namespace

void CollidableLine::Initialise(GFX::Frame* frame, const Vec3& start, const Vec3& end)
{
    CollidableObject::Initialise(frame, nullptr);
    SetCollidableLine(start, end);
}

void CollidableLine::SetCollidableLine(const Vec3& start, const Vec3& end)
{
    m_start = start;
    m_end = end;
    m_length = (end - start).magnitude();
    m_direction = (end - start).Normalised();
}

bool CollidableLine::CheckCollision(const CollidableSphere& sphere, CollisionResult* result) const
{
    const Vec3 origin = GetWorldPosition();
    const Vec3 centre = sphere.GetWorldPosition() - origin;
    const Vec3 span = m_end - m_start;
    const Vec3 fromCentre = m_start - centre;

    // The line crosses the sphere's surface where |start + t * span - centre| is the radius.
    const float a = Vec3::dotProduct(span, span);
    const float b = 2.0f * Vec3::dotProduct(span, fromCentre);
    const float c = fromCentre.magnitudeSq() - sphere.GetRadius() * sphere.GetRadius();
    const float discriminant = b * b - 4.0f * a * c;
    // Zero means a tangent. A line of no length also ends here, since a and b are then 0, which
    // keeps the divisions below from dividing by zero.
    if (!(discriminant > 0.0f))
        return false;

    const float root = std::sqrt(discriminant);
    const float far = (-b + root) / (2.0f * a);
    const float near = (-b - root) / (2.0f * a);
    if (!IsClearOfEnds(far) && !IsClearOfEnds(near))
        return false;

    if (result)
    {
        // Midway between two crossings is the point nearest the centre. Otherwise the centre is
        // projected and clamped: on a line of length 10, a centre 10.5 along gives 1.05, held to
        // 1.
        const float t = IsClearOfEnds(far) && IsClearOfEnds(near)
                            ? (far + near) * 0.5f
                            : Maths_Clamp(Vec3::dotProduct(centre - m_start, m_direction) / m_length, 0.0f, 1.0f);
        const float distance = t * m_length;
        const Vec3 nearest = m_start + m_direction * distance;
        *result = MakeResult(sphere, origin + nearest, (centre - nearest).Normalised(), distance);
    }
    return true;
}
