/*
 * Shows a text as a menu item and keeps a hot spot that fits it. Changes to the text, its
 * justification, its scale through Reset or the custom size only mark the hot spot as out of date.
 * It is worked out when IsInHotSpot or SetFocus next needs it, so several changes in a row cost
 * one measurement. The colour follows two separate flags: an item can be highlightable without
 * being selectable, and then has a highlight colour of its own.
 */
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"

#include "FrontEnd/Widgets/MenuArt.h"

#include <algorithm>

namespace
{
// Even a narrow letter must be easy to point at.
constexpr float kMinHotSpotWidth = 30.0f;
constexpr float kMinHotSpotHeight = 20.0f;

/// What to add on each side of a span to bring it up to a minimum.
float GetPadding(float span, float minimum)
{
    // A span of 12 with a minimum of 30 gets 9 on each side; a span of 40 gets 0, so a large text
    // is not shrunk.
    return std::max(minimum - span, 0.0f) / 2.0f;
}
} // namespace

void FrontEndMenuSelectableText::Initialise(int id, const GFX::BMFont* font)
{
    // The text comes first because the base class's Initialise enables the item, which sets the
    // text's colour.
    m_text.Initialise(font);
    GetFrame().AttachFrame(m_text.GetFrame());
    FrontEndMenuItem::Initialise(id);
    Reset();
}

void FrontEndMenuSelectableText::Setup(std::wstring_view text, const TextLayout& layout, int id)
{
    Initialise(id, MenuArt::GetMenuFont());
    // The hot spot is not measured during these calls, so their order does not matter to it.
    SetText(text);
    SetLocalPosition(layout.position);
    SetMaxLineLength(layout.wrapWidth);
    SetJustification(layout.justification, GFX::BMFont::VJUSTIFY_CENTRE);
}

void FrontEndMenuSelectableText::Terminate()
{
    m_text.Terminate();
    FrontEndMenuItem::Terminate();
}

void FrontEndMenuSelectableText::Render(GFX::Renderer& renderer)
{
    if (IsShown())
        m_text.Render(renderer);
}

void FrontEndMenuSelectableText::SetText(std::wstring_view text)
{
    m_text.SetText(text);
    m_hotSpotOutOfDate = true;
}

void FrontEndMenuSelectableText::SetHJustification(GFX::BMFont::HorizontalJustification horizontal)
{
    m_text.SetHJustification(horizontal);
    m_hotSpotOutOfDate = true;
}

void FrontEndMenuSelectableText::SetVJustification(GFX::BMFont::VerticalJustification vertical)
{
    m_text.SetVJustification(vertical);
    m_hotSpotOutOfDate = true;
}

void FrontEndMenuSelectableText::SetJustification(GFX::BMFont::HorizontalJustification horizontal,
                                                  GFX::BMFont::VerticalJustification vertical)
{
    SetHJustification(horizontal);
    SetVJustification(vertical);
}

void FrontEndMenuSelectableText::SetAlpha(float alpha)
{
    // The fraction is dropped, so 0.5 gives 127. Values outside 0 to 1 do not fit in the byte and
    // must not be passed.
    m_text.SetAlpha(static_cast<std::uint8_t>(alpha * 255.0f));
}

void FrontEndMenuSelectableText::SetCustomHotSpot(int width, int height)
{
    // This size stays through later changes of text and through Initialise; nothing here clears
    // it.
    m_customHotSpot = Size{width, height};
    m_hotSpotOutOfDate = true;
}

void FrontEndMenuSelectableText::Reset()
{
    m_text.SetScale(1.0f);
    m_hotSpotOutOfDate = true;
}

bool FrontEndMenuSelectableText::IsInHotSpot(int x, int y)
{
    // The base class tests against the stored rectangle, so that has to be brought up to date
    // first.
    UpdateHotSpot();
    return FrontEndMenuItem::IsInHotSpot(x, y);
}

bool FrontEndMenuSelectableText::SetFocus(int x, int y)
{
    UpdateHotSpot();
    return FrontEndMenuItem::SetFocus(x, y);
}

void FrontEndMenuSelectableText::SetHighlightable(bool on)
{
    FrontEndMenuItem::SetHighlightable(on);
    m_text.SetColour(on ? MenuArt::kNormal : MenuArt::kDisabled);
}

void FrontEndMenuSelectableText::SetSelectable(bool on)
{
    FrontEndMenuItem::SetSelectable(on);
    m_text.SetColour(on ? MenuArt::kNormal : MenuArt::kDisabled);
}

bool FrontEndMenuSelectableText::SetHighlighted(bool on)
{
    if (!FrontEndMenuItem::SetHighlighted(on))
        return false;

    if (on)
    {
        // An item that can be highlighted but not chosen still shows where the highlight is, in a
        // duller colour.
        m_text.SetColour(IsSelectable() ? MenuArt::kHighlighted : MenuArt::kHighlightedDisabled);
    }
    else
    {
        m_text.SetColour(IsSelectable() ? MenuArt::kNormal : MenuArt::kDisabled);
        // The base class has already stopped the pulse, which may have left the text at any scale.
        m_text.SetScale(1.0f);
    }
    return true;
}

void FrontEndMenuSelectableText::UpdateHotSpot()
{
    if (!m_hotSpotOutOfDate)
        return;
    if (m_customHotSpot)
        FitHotSpotToSize(*m_customHotSpot);
    else
        FitHotSpotToText();
    m_hotSpotOutOfDate = false;
}

void FrontEndMenuSelectableText::FitHotSpotToText()
{
    const Rect<float> text = m_text.GetTextBounds();
    const float padX = GetPadding(text.GetRight() - text.GetLeft(), kMinHotSpotWidth);
    // The y axis points up, so the height is top minus bottom. The padding below therefore raises
    // the top and lowers the bottom.
    const float padY = GetPadding(text.GetTop() - text.GetBottom(), kMinHotSpotHeight);
    GetHotSpotRect().SetRect(
        Rect<float>(text.GetLeft() - padX, text.GetTop() + padY, text.GetRight() + padX, text.GetBottom() - padY));
}

void FrontEndMenuSelectableText::FitHotSpotToSize(Size size)
{
    // Halving drops the remainder: a height of 25 gives 12 above and 12 below.
    const int halfHeight = size.height / 2;
    // The rectangle is relative to the text's position, which is its left end, middle or right
    // end. A width of 100 spans 0 to 100, -50 to 50 or -100 to 0.
    switch (m_text.GetHJustification())
    {
    case GFX::BMFont::HJUSTIFY_LEFT:
        GetHotSpotRect().SetRect(0, halfHeight, size.width, -halfHeight);
        break;
    case GFX::BMFont::HJUSTIFY_CENTRE:
        GetHotSpotRect().SetRect(-size.width / 2, halfHeight, size.width / 2, -halfHeight);
        break;
    case GFX::BMFont::HJUSTIFY_RIGHT:
        GetHotSpotRect().SetRect(-size.width, halfHeight, 0, -halfHeight);
        break;
    }
}
