/// A widget that can be pointed at, highlighted and chosen.
#pragma once

#include "Engine/Gui/GuiComponent.h"
#include "Engine/Gui/GuiHotSpot.h"

/// An item of a menu, with the id that the menu knows it by.
class GuiSelectable : public GuiComponent
{
public:
    /// The hot spot, which may be null and is not owned, is tied to this item's frame.
    void Initialise(int id, GuiHotSpot* hotSpot);

    virtual void SetHighlightable(bool highlightable) { m_highlightable = highlightable; }
    virtual void SetSelectable(bool selectable) { m_selectable = selectable; }
    bool IsHighlightable() const { return m_highlightable; }
    bool IsSelectable() const { return m_selectable; }

    /// Highlights the item if the point is in its hot spot; true when it did.
    virtual bool SetFocus(int x, int y);
    /// Always false for an item that cannot be highlighted.
    virtual bool IsInHotSpot(int x, int y);

    /// Whether the item can be highlighted. Overrides call this first and change their look only when it can.
    virtual bool SetHighlighted(bool /*highlighted*/) { return m_highlightable; }
    /// Whether the item can be chosen.
    virtual bool Select() { return m_selectable; }

    int GetId() const { return m_id; }
    GuiHotSpot* GetHotspot() const { return m_hotSpot; }

private:
    GuiHotSpot* m_hotSpot = nullptr;
    int m_id = 0;
    bool m_highlightable = true;
    bool m_selectable = true;
};
