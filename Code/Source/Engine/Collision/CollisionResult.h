/// What a collision test found: where a shape touches a sphere, and which way the sphere is to be pushed.
#pragma once

#include "Engine/Core/Vec3.h"

class CollidableObject;

struct CollisionResult
{
    /// The shape that was tested, or the end cap of an arc.
    const CollidableObject* shapeA = nullptr;
    /// The sphere that it was tested against.
    const CollidableObject* shapeB = nullptr;
    Vec3 contact;
    /// The unit direction that takes B away from A.
    Vec3 normal;
    Vec3 reversedNormal;
    /// How far along a line the contact lies.
    float distance = 0.0f;

    void Clear() { *this = {}; }
};
