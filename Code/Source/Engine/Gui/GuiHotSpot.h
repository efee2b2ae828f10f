/// The area of the screen in which the pointer is over a widget.
#pragma once

#include "Engine/Core/Maths.h"
#include "GFX/Frame.h"

/// An area that moves with its widget's frame.
class GuiHotSpot
{
public:
    virtual ~GuiHotSpot() = default;

    void Initialise(const GFX::Frame& frame) { m_frame = &frame; }

    virtual bool IsInside(int x, int y) const = 0;
    bool IsInside(float x, float y) const { return IsInside(Maths_ToInt(x), Maths_ToInt(y)); }

protected:
    /// Where the area is measured from: the screen's origin until there is a frame.
    Vec3 GetOrigin() const { return m_frame ? m_frame->GetWorldPosition() : Vec3(); }

private:
    const GFX::Frame* m_frame = nullptr;
};
