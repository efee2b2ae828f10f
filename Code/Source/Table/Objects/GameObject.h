/// The base of everything on a table: a place in the scene, something to draw there, and an activity switch.
#pragma once

#include "Engine/Core/Vec3.h"
#include "GFX/Frame.h"

class GameContext;

namespace GFX
{
class Renderable;
class Renderer;
} // namespace GFX

/// Each kind adds an `Initialise` of its own, which may be called again after `Terminate`. `Reset` readies the object
/// for another attempt at the same table.
class GameObject
{
public:
    GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    virtual ~GameObject() = default;

    virtual void Terminate();
    virtual void Reset();
    virtual void Update(const GameContext&) {}
    virtual void Render(GFX::Renderer& renderer);

    /// The address of the concrete class's `s_TypeId`. Kinds are told apart by the address, never by the text.
    virtual const char* GetTypeId() const = 0;

    template <class Kind>
    bool Is() const
    {
        return GetTypeId() == Kind::GetStaticTypeId();
    }

    /// This object if it is exactly of that kind, otherwise null.
    template <class Kind>
    Kind* As()
    {
        return Is<Kind>() ? static_cast<Kind*>(this) : nullptr;
    }

    template <class Kind>
    const Kind* As() const
    {
        return Is<Kind>() ? static_cast<const Kind*>(this) : nullptr;
    }

    /// True for a `PhysicsObject`.
    virtual bool IsCollidable() const { return false; }

    /// True for a kind that stays where it was placed and changes only when hit, so that it needs no `Update`.
    virtual bool IsStatic() const { return false; }

    /// Radians, counter-clockwise. Only the kinds that effects fly about can be turned and scaled.
    virtual void SetRotation(float) {}
    virtual float GetRotation() const { return 0.0f; }
    virtual void SetScale(float) {}

    /// An inactive object is not updated, hit or drawn.
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    bool IsInitialised() const { return m_initialised; }

    GFX::Frame& GetFrame() { return m_frame; }
    const GFX::Frame& GetFrame() const { return m_frame; }
    Vec3 GetLocalPosition() const { return m_frame.GetLocalPosition(); }
    Vec3 GetWorldPosition() const { return m_frame.GetWorldPosition(); }
    void SetLocalPosition(const Vec3& position) { m_frame.SetLocalPosition(position); }
    void SetLocalPosition(float x, float y, float z) { m_frame.SetLocalPosition(x, y, z); }

    GFX::Renderable* GetRenderable() { return m_renderable; }

protected:
    /// Activates the object. `renderable` is what `Render` draws: a member of the object, or null.
    void Initialise(GFX::Renderable* renderable);

    bool IsShown() const { return m_active && m_visible; }

private:
    bool m_active = false;
    bool m_visible = true;
    bool m_initialised = false;
    GFX::Renderable* m_renderable = nullptr;
    GFX::Frame m_frame;
};
