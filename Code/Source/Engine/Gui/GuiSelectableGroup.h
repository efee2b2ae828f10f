/// A menu: a list of items of which at most one is highlighted.
#pragma once

#include "Engine/Core/Array.h"
#include "Engine/Gui/GuiSelectable.h"

#include <span>

/// Places, draws and moves the highlight among items that it does not own.
class GuiSelectableGroup : public GuiSelectable
{
public:
    static constexpr int kNoItem = -1;

    void Initialise(int id) { GuiSelectable::Initialise(id, nullptr); }
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

    /// The item is placed relative to the group from now on.
    void AddItem(GuiSelectable& item);
    void Clear();

    int GetNumItems() const { return m_items.GetSize(); }
    std::span<GuiSelectable* const> GetItems() const { return m_items; }
    GuiSelectable& GetSelectable(int index) const;

    int GetHighlightedIndex() const { return m_highlightedIndex; }
    /// Null when nothing is highlighted.
    GuiSelectable* GetHighlighted() const;

    /// False, changing nothing, when there is no such item or it cannot be highlighted.
    virtual bool HighlightIndex(int index);
    /// Move to the nearest item that can be highlighted, round the end if the group is wrapped; false if there is none.
    virtual bool HighlightNext() { return MoveHighlight(1); }
    virtual bool HighlightPrevious() { return MoveHighlight(-1); }
    void SetWrapped(bool wrapped) { m_wrapped = wrapped; }

    /// Highlights the item under the point. When there is none the highlight stays where it was, and this is false.
    bool SetFocus(int x, int y) override;
    bool IsInHotSpot(int x, int y) override;
    /// Selects the highlighted item.
    bool Select() override;

private:
    bool MoveHighlight(int step);

    Array<GuiSelectable*> m_items;
    int m_highlightedIndex = kNoItem;
    bool m_wrapped = true;
};
