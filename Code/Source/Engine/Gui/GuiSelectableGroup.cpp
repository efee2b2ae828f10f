/*
 * Runs a menu as a list of borrowed items and the index of the highlighted one. Pointer focus and
 * steps to the next or previous item both end in HighlightIndex, which moves the highlight, and
 * Select is passed on to the highlighted item. The list holds plain pointers, so items must stay
 * alive until Clear or Terminate.
 */
#include "Engine/Gui/GuiSelectableGroup.h"

#include <algorithm>
#include <cassert>

void GuiSelectableGroup::Terminate()
{
    Clear();
    GuiSelectable::Terminate();
}

void GuiSelectableGroup::Render(GFX::Renderer& renderer)
{
    if (!IsActive())
        return;
    for (GuiSelectable* item : m_items)
        item->Render(renderer);
}

void GuiSelectableGroup::AddItem(GuiSelectable& item)
{
    m_items.Append(&item);
    GetFrame().AttachFrame(item.GetFrame());
}

void GuiSelectableGroup::Clear()
{
    // The index is reset along with the list, or GetHighlighted would look up an item that is
    // gone.
    m_items.Clear();
    m_highlightedIndex = kNoItem;
}

GuiSelectable& GuiSelectableGroup::GetSelectable(int index) const
{
    assert(index >= 0 && index < GetNumItems());
    return *m_items[index];
}

GuiSelectable* GuiSelectableGroup::GetHighlighted() const
{
    return m_highlightedIndex == kNoItem ? nullptr : m_items[m_highlightedIndex];
}

bool GuiSelectableGroup::HighlightIndex(int index)
{
    if (index < 0 || index >= GetNumItems() || !m_items[index]->IsHighlightable())
        return false;

    if (GuiSelectable* previous = GetHighlighted())
        previous->SetHighlighted(false);
    m_items[index]->SetHighlighted(true);
    m_highlightedIndex = index;
    return true;
}

bool GuiSelectableGroup::MoveHighlight(int step)
{
    const int numItems = GetNumItems();
    int index = m_highlightedIndex;
    for (int tried = 0; tried < numItems; ++tried)
    {
        index += step;
        // With 4 items, a step on from 3 gives (4 + 8) % 4 = 0. Twice the count is added because a
        // step back from kNoItem gives -2, which a single item would leave negative.
        if (m_wrapped)
            index = (index + 2 * numItems) % numItems;
        // A full round comes back to the current item, which is skipped, so a lone highlighted
        // item gives false.
        if (index != m_highlightedIndex && HighlightIndex(index))
            return true;
    }
    return false;
}

bool GuiSelectableGroup::SetFocus(int x, int y)
{
    // The current item is tried first, so it keeps the highlight where areas overlap.
    if (GuiSelectable* highlighted = GetHighlighted(); highlighted && highlighted->IsInHotSpot(x, y))
        return true;

    for (int index = 0; index < GetNumItems(); ++index)
        if (m_items[index]->IsActive() && m_items[index]->IsInHotSpot(x, y) && HighlightIndex(index))
            return true;
    return false;
}

bool GuiSelectableGroup::IsInHotSpot(int x, int y)
{
    // A group has no hot spot of its own; its area is that of its active items together.
    return IsHighlightable() && std::ranges::any_of(m_items, [&](GuiSelectable* item) {
               return item->IsActive() && item->IsInHotSpot(x, y);
           });
}

bool GuiSelectableGroup::Select()
{
    GuiSelectable* highlighted = GetHighlighted();
    return highlighted && highlighted->Select();
}
