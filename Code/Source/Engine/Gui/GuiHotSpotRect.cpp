/*
 * Tests points against a rectangle kept relative to the frame, so it needs no update when the
 * widget moves.
 */
#include "Engine/Gui/GuiHotSpotRect.h"

#include "Engine/Core/Maths.h"

void GuiHotSpotRect::SetRect(const Rect<float>& rect)
{
    SetRect(Maths_ToInt(rect.GetLeft()), Maths_ToInt(rect.GetTop()), Maths_ToInt(rect.GetRight()),
            Maths_ToInt(rect.GetBottom()));
}

bool GuiHotSpotRect::IsInside(int x, int y) const
{
    const Vec3 origin = GetOrigin();
    const int localX = x - Maths_ToInt(origin.x());
    const int localY = y - Maths_ToInt(origin.y());
    // Both edges count: left 0 and right 10 take in 11 values of x.
    return localX >= m_rect.GetLeft() && localX <= m_rect.GetRight() && localY >= m_rect.GetBottom() &&
           localY <= m_rect.GetTop();
}
