/*
 * Shows a menu text whose colour follows its state and whose hot spot is measured only when
 * needed. Initialise, SetText and SetHJustification mark the hot spot dirty, and the two pointer
 * tests, SetFocus and IsInHotSpot, bring it up to date before they ask GuiSelectable.
 * GuiSelectable also decides whether a change of highlight is accepted, and the colour changes
 * only if it is.
 */
#include "Engine/Gui/GuiWSelectableText.h"

namespace
{
constexpr Colour kDisabledColour{64, 64, 64, 255};
constexpr Colour kDisabledHighlightColour{128, 128, 128, 255};

constexpr Colour GetTextColour(bool enabled, bool highlighted)
{
    // A disabled item still shows its highlight, as the lighter of two greys: 128 against 64.
    if (highlighted)
        return enabled ? COLOUR_RED : kDisabledHighlightColour;
    return enabled ? COLOUR_WHITE : kDisabledColour;
}
} // namespace

void GuiWSelectableText::Initialise(int id, const GFX::BMFont* font)
{
    m_text.Initialise(font);
    GetFrame().AttachFrame(m_text.GetFrame());
    // The base gets the address of m_rect before it is measured; UpdateHotSpot fills it in before
    // either pointer test.
    GuiSelectable::Initialise(id, &m_rect);
    m_hotSpotDirty = true;
}

void GuiWSelectableText::Render(GFX::Renderer& renderer)
{
    if (IsActive())
        m_text.Render(renderer);
}

void GuiWSelectableText::SetText(std::wstring_view text)
{
    m_text.SetText(text);
    m_hotSpotDirty = true;
}

void GuiWSelectableText::SetHJustification(GFX::BMFont::HorizontalJustification horizontal)
{
    m_text.SetHJustification(horizontal);
    m_hotSpotDirty = true;
}

void GuiWSelectableText::SetHighlightable(bool highlightable)
{
    m_text.SetColour(GetTextColour(highlightable, false));
    GuiSelectable::SetHighlightable(highlightable);
}

void GuiWSelectableText::SetSelectable(bool selectable)
{
    m_text.SetColour(GetTextColour(selectable, false));
    GuiSelectable::SetSelectable(selectable);
}

bool GuiWSelectableText::SetHighlighted(bool highlighted)
{
    if (!GuiSelectable::SetHighlighted(highlighted))
        return false;
    m_text.SetColour(GetTextColour(IsSelectable(), highlighted));
    return true;
}

bool GuiWSelectableText::SetFocus(int x, int y)
{
    UpdateHotSpot();
    return GuiSelectable::SetFocus(x, y);
}

bool GuiWSelectableText::IsInHotSpot(int x, int y)
{
    UpdateHotSpot();
    return GuiSelectable::IsInHotSpot(x, y);
}

void GuiWSelectableText::UpdateHotSpot()
{
    if (m_hotSpotDirty)
        m_rect.SetRect(m_text.GetTextBounds());
    m_hotSpotDirty = false;
}
