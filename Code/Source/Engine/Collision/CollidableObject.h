/// The base of the collision shapes. All that moves is a sphere, so each shape only answers whether it touches one;
/// the response is left to the caller.
#pragma once

#include "Engine/Collision/CollisionResult.h"
#include "Engine/Core/Vec3.h"
#include "GFX/Frame.h"

class CollidableObject
{
public:
    CollidableObject() = default;
    CollidableObject(const CollidableObject&) = delete;
    CollidableObject& operator=(const CollidableObject&) = delete;
    virtual ~CollidableObject() = default;

    virtual void Terminate();
    bool IsInitialised() const { return m_initialised; }

    /// Type ids are compared by address.
    virtual const char* GetTypeId() const = 0;

    /// This shape as a T, or null when it is of another kind.
    template <typename T>
    const T* As() const
    {
        return GetTypeId() == T::GetStaticTypeId() ? static_cast<const T*>(this) : nullptr;
    }

    GFX::Frame* GetFrame() const { return m_frame; }
    const CollidableObject* GetBoundingObject() const { return m_bounding; }

    /// A shape without a frame lies at the origin.
    Vec3 GetLocalPosition() const { return m_frame ? m_frame->GetLocalPosition() : Vec3(); }
    Vec3 GetWorldPosition() const { return m_frame ? m_frame->GetWorldPosition() : Vec3(); }
    void SetLocalPosition(const Vec3& position);

    /// True when `other` is a sphere that misses this shape's bounding sphere, which saves the exact test.
    bool TrivialReject(const CollidableObject& other) const;

protected:
    /// Neither the frame nor the bounding shape is owned, and either may be null.
    void Initialise(GFX::Frame* frame, const CollidableObject* bounding);

    /// Describes a hit of this shape on `sphere`.
    CollisionResult MakeResult(const CollidableObject& sphere, const Vec3& contact, const Vec3& normal,
                               float distance = 0.0f) const;

private:
    bool m_initialised = false;
    const CollidableObject* m_bounding = nullptr;
    GFX::Frame* m_frame = nullptr;
};
