/*
 * Judges a hit from the bean, the struck object and the shapes that met, and leaves acting on the
 * answer to Table's resolving methods.
 */
#include "Table/Physics/HitRules.h"

#include "Engine/Core/Maths.h"
#include "Table/Objects/Ball.h"
#include "Table/Objects/Breakable.h"
#include "Table/Objects/GameObjectCannon.h"
#include "Table/Physics/BeanPhysics.h"

namespace
{
constexpr float kZipperBoost = 1.2f;
constexpr float kSlowestBounce = 100.0f;
/// How far ahead a bean is tried, to tell whether it is approaching something.
constexpr float kLookAhead = 0.01f;

bool IsApproaching(const Ball& bean, const CollidableObject& shape)
{
    const Vec3 position = bean.GetWorldPosition();
    const Vec3 centre = shape.GetLocalPosition();
    // Squared distances order the same way as real ones, so no root is needed. A bean that stands
    // still comes no nearer and so counts as not approaching.
    return Vec3::GetDistanceSquared(position + bean.GetDirection() * kLookAhead, centre) <
           Vec3::GetDistanceSquared(position, centre);
}
} // namespace

float GetSpeedAfterHit(const Ball& bean, const BeanHit& hit, float speed)
{
    speed *= hit.object->GetRestitutionFactor(hit.result.shapeA);
    if (bean.GetBeanType() == BEANTYPE_ZIPPER)
        speed *= kZipperBoost;

    // The floor comes after both factors and needs a solid second shape. A zipper bean at 100 with
    // a factor of 0.5 drops to 50, rises to 60 and leaves a solid shape at 100, but a shape that
    // is not solid at 60.
    const bool bounces = hit.result.shapeB && hit.object->IsSolid(hit.result.shapeB);
    return bounces ? Maths_Max(speed, kSlowestBounce) : speed;
}

bool IsLeavingMuzzle(const Ball& bean, const BeanHit& hit)
{
    return hit.object->Is<GameObjectCannon>() && !hit.object->IsSolid(hit.result.shapeA) &&
           !IsApproaching(bean, *hit.result.shapeA);
}

Breakable* AsMissileTarget(GameObject& object)
{
    Breakable* piece = Breakable::From(object);
    // Inactive pieces give null, so a piece already destroyed cannot score again.
    return piece && piece->IsActive() && !piece->IsIndestructible() ? piece : nullptr;
}
