/*
 * Links frames into a tree and caches each world matrix until something above it changes. Changes
 * travel down as stale marks, and Evaluate climbs only until it meets a valid frame.
 */
#include "GFX/Frame.h"

#include <cassert>
#include <utility>

namespace GFX
{
int Frame::AttachFrame(Frame& child)
{
    assert(&child != this);
    if (child.m_parent != this)
    {
        if (child.m_parent)
            child.m_parent->DetachFrame(child);
        child.m_parent = this;
        m_children.Append(&child);
        child.Invalidate();
    }
    return m_children.Find(&child);
}

void Frame::DetachFrame(Frame& child)
{
    if (child.m_parent != this)
        return;
    m_children.Remove(m_children.Find(&child));
    child.m_parent = nullptr;
    child.Invalidate();
}

void Frame::DetachAll()
{
    Frame* const formerParent = m_parent;
    if (formerParent)
        formerParent->DetachFrame(*this);

    // The list is emptied and each parent cleared first, so that AttachFrame does not ask this
    // frame to detach a child it no longer lists.
    for (Frame* child : std::exchange(m_children, {}))
    {
        child->m_parent = nullptr;
        child->Invalidate();
        if (formerParent)
            formerParent->AttachFrame(*child);
    }
}

void Frame::Clear()
{
    DetachAll();
    SetMatrix({});
}

void Frame::SetMatrix(const Matrix44& local)
{
    m_local = local;
    Invalidate();
}

void Frame::SetLocalPosition(float x, float y, float z)
{
    m_local.SetTransform(x, y, z);
    Invalidate();
}

void Frame::Invalidate()
{
    // A frame becomes valid only after its parent has, so everything below a stale frame is stale already.
    if (!std::exchange(m_valid, false))
        return;
    for (Frame* child : m_children)
        child->Invalidate();
}

void Frame::Recompute() const
{
    // Row vectors take the local transform first. Evaluating the parent before m_valid is set
    // keeps the rule that Invalidate relies on.
    m_world = m_parent ? m_local * m_parent->Evaluate() : m_local;
    m_valid = true;
}
} // namespace GFX
