/*
 * Ties an item to its hot spot, without which neither pointer test can succeed.
 */
#include "Engine/Gui/GuiSelectable.h"

void GuiSelectable::Initialise(int id, GuiHotSpot* hotSpot)
{
    m_id = id;
    m_hotSpot = hotSpot;
    if (m_hotSpot)
        m_hotSpot->Initialise(GetFrame());
    GuiComponent::Initialise();
}

bool GuiSelectable::SetFocus(int x, int y)
{
    // SetHighlighted comes last so that a point outside the area changes nothing.
    return m_hotSpot && m_hotSpot->IsInside(x, y) && SetHighlighted(true);
}

bool GuiSelectable::IsInHotSpot(int x, int y)
{
    return m_hotSpot && m_highlightable && m_hotSpot->IsInside(x, y);
}
