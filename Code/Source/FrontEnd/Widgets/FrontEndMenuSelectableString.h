/// A label followed by a value that cycles through a list of texts.
#pragma once

#include "Engine/Gui/GuiWTextItem.h"
#include "FrontEnd/Widgets/FrontEndMenuItem.h"

#include <span>
#include <string_view>

class FrontEndMenuSelectableString : public FrontEndMenuItem
{
public:
    void Initialise(int id, const GFX::BMFont* font);
    void Terminate() override;
    void Update() override;
    void Render(GFX::Renderer& renderer) override;

    void SetText(std::wstring_view label) { m_label.SetText(label); }
    /// Justifies the label and puts the value just right of it.
    void SetJustification(GFX::BMFont::HorizontalJustification horizontal, GFX::BMFont::VerticalJustification vertical);
    void SetColour(Colour colour);
    const GuiWTextItem& GetTextItem() const { return m_label; }
    const GuiWTextItem& GetValueTextItem() const { return m_value; }

    /// Shows the first value. The list is borrowed and must not be empty.
    void SetSelectableValues(std::span<const std::wstring_view> values);
    void SetSelectedIndex(int index);
    int GetCurrentSelectedIndex() const { return m_index; }
    void MoveNext();
    void MovePrevious();

    void SetHighlightable(bool on) override;
    void SetSelectable(bool on) override;
    bool SetHighlighted(bool on) override;
    float& GetScaleForBounce() override { return m_label.GetScale(); }

private:
    int GetNumValues() const { return static_cast<int>(m_values.size()); }

    std::span<const std::wstring_view> m_values;
    int m_index = 0;
    GuiWTextItem m_label;
    GuiWTextItem m_value;
};
