/// A sphere about its frame's origin.
#pragma once

#include "Engine/Collision/CollidableObject.h"

class CollidableSphere final : public CollidableObject
{
public:
    static constexpr char s_TypeId[] = "Collidable_Sphere";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise(GFX::Frame& frame, float radius, const CollidableObject* bounding = nullptr);

    float GetRadius() const { return m_radius; }

    /// Compares local positions, so both frames must have the same parent. A miss leaves `result` as it is.
    bool CheckCollision(const CollidableSphere& other, CollisionResult* result = nullptr) const;
    /// The same test for spheres that hang anywhere in the scene.
    bool CheckWorldCollision(const CollidableSphere& other, CollisionResult* result = nullptr) const;

private:
    bool CheckCentres(const Vec3& centre, const CollidableSphere& other, const Vec3& otherCentre,
                      CollisionResult* result) const;

    float m_radius = 0.0f;
};
