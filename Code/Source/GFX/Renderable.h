/// The base of things that are drawn at a frame.
#pragma once

#include "GFX/Frame.h"

namespace GFX
{
class Renderer;

/// Something drawn in the world space of a frame that it does not own.
class Renderable
{
public:
    virtual ~Renderable() = default;

    virtual void Terminate() { m_frame = nullptr; }
    virtual void Render(Renderer& renderer) const = 0;

    /// Null before `Initialise` and after `Terminate`.
    Frame* GetFrame() const { return m_frame; }

protected:
    void Initialise(Frame& frame) { m_frame = &frame; }

private:
    Frame* m_frame = nullptr;
};
} // namespace GFX
