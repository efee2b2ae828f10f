/// A piece of a circle about its frame's origin, with a tiny sphere capping each end. Angles are in degrees, from +y
/// towards +x.
#pragma once

#include "Engine/Collision/CollidableSphere.h"

class CollidableArc final : public CollidableObject
{
public:
    static constexpr char s_TypeId[] = "Collidable_Arc";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise(GFX::Frame& frame, float radius, float startDegrees, float endDegrees,
                    const CollidableObject* bounding = nullptr);
    void Terminate() override;
    void SetCollidableArc(float radius, float startDegrees, float endDegrees);

    float GetRadius() const { return m_radius; }

    /// On the body, the contact is given from the arc's centre; on a cap, the result is the cap's own. A miss leaves
    /// `result` as it is.
    bool CheckCollision(const CollidableSphere& sphere, CollisionResult* result = nullptr) const;

private:
    struct Cap
    {
        GFX::Frame frame;
        CollidableSphere sphere;

        void Initialise(GFX::Frame& parent);
        void Terminate();
    };

    Vec3 m_middleDirection;
    float m_radius = 0.0f;
    float m_cosHalfSpan = 1.0f;
    Cap m_startCap;
    Cap m_endCap;
};
