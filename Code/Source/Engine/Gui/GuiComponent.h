/// The base of every widget.
#pragma once

#include "GFX/Frame.h"

namespace GFX
{
class Renderer;
}

/// A widget with a frame of its own. One that is not active is not drawn.
class GuiComponent
{
public:
    virtual ~GuiComponent() = default;

    void Initialise() { m_initialised = true; }
    virtual void Terminate()
    {
        m_initialised = false;
        m_frame.DetachAll();
    }
    bool IsInitialised() const { return m_initialised; }

    virtual void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }

    virtual void Update() {}
    virtual void Render(GFX::Renderer&) {}

    GFX::Frame& GetFrame() { return m_frame; }
    const GFX::Frame& GetFrame() const { return m_frame; }
    void SetLocalPosition(const Vec3& position) { m_frame.SetLocalPosition(position); }
    Vec3 GetLocalPosition() const { return m_frame.GetLocalPosition(); }
    Vec3 GetWorldPosition() const { return m_frame.GetWorldPosition(); }

private:
    GFX::Frame m_frame;
    bool m_initialised = false;
    bool m_active = true;
};
