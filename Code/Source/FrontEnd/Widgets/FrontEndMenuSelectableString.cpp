/*
 * Pairs a label with one value from a borrowed list and steps through that list in a ring. Every
 * change of value goes through SetSelectedIndex, which stores the index and has Update copy the
 * text across. The caller must keep the list alive, since Update reads it again each time. Set the
 * label's text before calling SetJustification, because the value is placed by the label's width
 * at that moment.
 */
#include "FrontEnd/Widgets/FrontEndMenuSelectableString.h"

#include "FrontEnd/Widgets/MenuArt.h"

#include <cassert>

namespace
{
constexpr float kLabelToValueGap = 8.0f;
}

void FrontEndMenuSelectableString::Initialise(int id, const GFX::BMFont* font)
{
    FrontEndMenuItem::Initialise(id);
    for (GuiWTextItem* text : {&m_label, &m_value})
    {
        text->Initialise(font);
        GetFrame().AttachFrame(text->GetFrame());
    }
    m_label.SetJustification(GFX::BMFont::HJUSTIFY_CENTRE, GFX::BMFont::VJUSTIFY_CENTRE);
    m_value.SetJustification(GFX::BMFont::HJUSTIFY_LEFT, GFX::BMFont::VJUSTIFY_CENTRE);
}

void FrontEndMenuSelectableString::Terminate()
{
    m_label.Terminate();
    m_value.Terminate();
    FrontEndMenuItem::Terminate();
}

void FrontEndMenuSelectableString::Update()
{
    // Without a list the count is 0, so index 0 fails the test and the value's text is left alone.
    if (m_index < GetNumValues())
        m_value.SetText(m_values[m_index]);
}

void FrontEndMenuSelectableString::Render(GFX::Renderer& renderer)
{
    if (!IsActive())
        return;
    m_label.Render(renderer);
    m_value.Render(renderer);
}

void FrontEndMenuSelectableString::SetJustification(GFX::BMFont::HorizontalJustification horizontal,
                                                    GFX::BMFont::VerticalJustification vertical)
{
    m_label.SetJustification(horizontal, vertical);
    m_value.SetJustification(GFX::BMFont::HJUSTIFY_LEFT, vertical);
    // The bounds are taken relative to the label's position: a centred label 80 wide ends at 40,
    // so the value starts 48 to the right of that position.
    const float offset = m_label.GetTextBounds().GetRight() + kLabelToValueGap;
    m_value.SetLocalPosition(m_label.GetLocalPosition() + Vec3{offset, 0.0f, 0.0f});
}

void FrontEndMenuSelectableString::SetColour(Colour colour)
{
    m_label.SetColour(colour);
    m_value.SetColour(colour);
}

void FrontEndMenuSelectableString::SetSelectableValues(std::span<const std::wstring_view> values)
{
    // The list must be in place first, as SetSelectedIndex checks the index against its size.
    m_values = values;
    SetSelectedIndex(0);
}

void FrontEndMenuSelectableString::SetSelectedIndex(int index)
{
    assert(index >= 0 && index < GetNumValues());
    m_index = index;
    Update();
}

void FrontEndMenuSelectableString::MoveNext()
{
    // Wraps past the end: with three values, index 2 goes to 3 % 3 = 0. An empty list would divide
    // by zero.
    SetSelectedIndex((m_index + 1) % GetNumValues());
}

void FrontEndMenuSelectableString::MovePrevious()
{
    // Adding the count first keeps the sum from going negative: with three values, index 0 goes to
    // (0 + 3 - 1) % 3 = 2.
    SetSelectedIndex((m_index + GetNumValues() - 1) % GetNumValues());
}

void FrontEndMenuSelectableString::SetHighlightable(bool on)
{
    // Only disabling sets a colour here. Enabling leaves the colour as it is until the next
    // successful SetHighlighted.
    if (!on)
        SetColour(MenuArt::kDisabledDark);
    FrontEndMenuItem::SetHighlightable(on);
}

void FrontEndMenuSelectableString::SetSelectable(bool on)
{
    if (!on)
        SetColour(MenuArt::kDisabledDark);
    FrontEndMenuItem::SetSelectable(on);
}

bool FrontEndMenuSelectableString::SetHighlighted(bool on)
{
    // A disabled item refuses the highlight and so keeps its dark colour.
    if (!FrontEndMenuItem::SetHighlighted(on))
        return false;

    SetColour(on ? MenuArt::kHighlighted : MenuArt::kNormal);
    if (!on)
    {
        m_label.SetScale(1.0f);
        m_value.SetScale(1.0f);
    }
    return true;
}
