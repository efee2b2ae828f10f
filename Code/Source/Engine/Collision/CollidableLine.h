/// A line segment in its frame's space. Only the frame's position counts, not its rotation or scale.
#pragma once

#include "Engine/Collision/CollidableSphere.h"

class CollidableLine final : public CollidableObject
{
public:
    static constexpr char s_TypeId[] = "Collidable_Line";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// Without a frame the ends are world positions. A line has no bounding object: a diagonal block's line reaches
    /// beyond the block's bounding sphere.
    void Initialise(GFX::Frame* frame, const Vec3& start, const Vec3& end);
    void SetCollidableLine(const Vec3& start, const Vec3& end);

    const Vec3& GetStart() const { return m_start; }
    const Vec3& GetEnd() const { return m_end; }

    /// A sphere that only grazes the line, or only covers one of its very ends, misses. A miss leaves `result` as it
    /// is.
    bool CheckCollision(const CollidableSphere& sphere, CollisionResult* result = nullptr) const;

private:
    Vec3 m_start;
    Vec3 m_end;
    Vec3 m_direction{0.0f, 1.0f, 0.0f};
    float m_length = 1.0f;
};
