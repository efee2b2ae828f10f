/// Several shapes that act as one. A group has no test of its own: the caller walks its members, which it does not own.
#pragma once

#include "Engine/Collision/CollidableObject.h"
#include "Engine/Core/Array.h"

#include <span>

class CollidableGroup final : public CollidableObject
{
public:
    static constexpr char s_TypeId[] = "CollidableGroup";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// Starts without members.
    void Initialise(GFX::Frame* frame, const CollidableObject* bounding = nullptr);
    void Terminate() override;

    void AddCollidable(const CollidableObject& shape) { m_members.Append(&shape); }
    int GetCollidableCount() const { return m_members.GetSize(); }
    const CollidableObject& GetCollidableObject(int index) const { return *m_members[index]; }
    std::span<const CollidableObject* const> GetCollidables() const { return m_members; }

    /// Asks whoever walks the members to stop at the first one that is hit.
    void DetectFirstCollisionOnly(bool firstOnly) { m_firstCollisionOnly = firstOnly; }
    bool DetectsFirstCollisionOnly() const { return m_firstCollisionOnly; }

private:
    bool m_firstCollisionOnly = false;
    Array<const CollidableObject*> m_members;
};
