/// A rectangular hot spot.
#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Gui/GuiHotSpot.h"

/// A rectangle around the frame's position, edges included. y is up, so top is greater than bottom.
class GuiHotSpotRect : public GuiHotSpot
{
public:
    void SetRect(int left, int top, int right, int bottom) { m_rect = Rect<int>(left, top, right, bottom); }
    /// Cuts each edge to a whole number.
    void SetRect(const Rect<float>& rect);

    using GuiHotSpot::IsInside;
    bool IsInside(int x, int y) const override;

private:
    Rect<int> m_rect;
};
