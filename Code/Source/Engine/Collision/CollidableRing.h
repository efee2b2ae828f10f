/// The outline of an ellipse, which keeps spheres inside it: a circle about its frame's origin, stretched by a scale.
#pragma once

#include "Engine/Collision/CollidableSphere.h"

class CollidableRing final : public CollidableObject
{
public:
    static constexpr char s_TypeId[] = "Collidable_Ring";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise(GFX::Frame& frame, const Vec3& scale, float radius, const CollidableObject* bounding = nullptr);

    /// Compares local positions. The normal points inwards. A miss leaves `result` as it is.
    bool CheckCollision(const CollidableSphere& sphere, CollisionResult* result = nullptr) const;
    /// Moves a point outside the ellipse onto it, towards the centre.
    Vec3 ClampVector(const Vec3& point) const;

private:
    /// A point's offset from the centre with the stretch undone, where the ring is a circle.
    Vec3 ToCircleSpace(const Vec3& point) const;
    Vec3 GetPointOnRing(const Vec3& circleDirection) const;

    float m_radius = 0.0f;
    Vec3 m_scale{1.0f, 1.0f, 1.0f};
};
