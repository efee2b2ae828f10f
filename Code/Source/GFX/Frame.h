/// The scene graph's node: a transform that everything drawn or collided with hangs on.
#pragma once

#include "Engine/Core/Array.h"
#include "Engine/Core/Matrix44.h"
#include "Engine/Core/Vec3.h"

#include <span>

namespace GFX
{
/// A local transform with a parent and children, none of them owned. The world transform is worked out on demand and
/// cached until this frame or one above it changes. A frame leaves the tree when it is destroyed.
class Frame
{
public:
    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { DetachAll(); }

    /// Takes the child from any other parent, and returns its index among this frame's children.
    int AttachFrame(Frame& child);
    /// Makes the child a root. Does nothing for a frame that is not a child of this one.
    void DetachFrame(Frame& child);
    /// Leaves the tree. The children stay in the scene, under this frame's former parent.
    void DetachAll();
    /// Leaves the tree and goes back to the identity.
    void Clear();

    Frame* GetParent() const { return m_parent; }
    std::span<Frame* const> GetChildren() const { return m_children; }

    void SetMatrix(const Matrix44& local);
    void SetLocalPosition(float x, float y, float z);
    void SetLocalPosition(const Vec3& position) { SetLocalPosition(position.x(), position.y(), position.z()); }
    const Matrix44& GetLocalMatrix() const { return m_local; }
    Vec3 GetLocalPosition() const { return m_local.GetTransform(); }
    /// The local x as a target for animations. Whoever has it written to must `Invalidate` the frame.
    float& GetLocalX() { return m_local[3][0]; }

    /// Marks the cached world transforms of this frame and all below it as stale.
    void Invalidate();
    const Matrix44& Evaluate() const
    {
        if (!m_valid) [[unlikely]]
            Recompute();
        return m_world;
    }
    const Matrix44& GetWorldMatrix() const { return Evaluate(); }
    Vec3 GetWorldPosition() const { return Evaluate().GetTransform(); }

private:
    void Recompute() const;

    mutable Matrix44 m_world;
    mutable bool m_valid = true;
    Matrix44 m_local;
    Frame* m_parent = nullptr;
    Array<Frame*> m_children;
};
} // namespace GFX
