/*
 * Finds the concrete kind of a shape and runs that kind's own test against the sphere, going
 * through the members when the shape is a group.
 */
#include "Table/Physics/ShapeTest.h"

#include "Engine/Collision/CollidableArc.h"
#include "Engine/Collision/CollidableGroup.h"
#include "Engine/Collision/CollidableLine.h"
#include "Table/Objects/PhysicsObject.h"

#include <algorithm>

const CollidableObject* GetShapeOf(const GameObject& object)
{
    // The check must come before the cast, which is valid just for a PhysicsObject.
    return object.IsCollidable() ? static_cast<const PhysicsObject&>(object).GetCollidable() : nullptr;
}

bool Touches(const CollidableObject& shape, const CollidableSphere& sphere)
{
    if (const auto* other = shape.As<CollidableSphere>())
        return other->CheckCollision(sphere);
    if (const auto* line = shape.As<CollidableLine>())
        return line->CheckCollision(sphere);
    if (const auto* arc = shape.As<CollidableArc>())
        return arc->CheckCollision(sphere);

    const auto* group = shape.As<CollidableGroup>();
    // Members may be groups themselves, and the search stops at the first touch. An empty group or
    // an unknown kind of shape touches nothing.
    return group && std::ranges::any_of(group->GetCollidables(),
                                        [&](const CollidableObject* member) { return Touches(*member, sphere); });
}
