/// A menu item that is a plain text.
#pragma once

#include "Engine/Gui/GuiHotSpotRect.h"
#include "Engine/Gui/GuiSelectable.h"
#include "Engine/Gui/GuiWTextItem.h"

/// White, red while highlighted and grey when it cannot be chosen. Its hot spot is the extent of its text.
class GuiWSelectableText : public GuiSelectable
{
public:
    void Initialise(int id, const GFX::BMFont* font);
    void Render(GFX::Renderer& renderer) override;

    void SetText(std::wstring_view text);
    void SetHJustification(GFX::BMFont::HorizontalJustification horizontal);
    void SetMaxLineLength(float width) { m_text.SetLineWidth(width); }
    const GuiWTextItem& GetTextItem() const { return m_text; }

    void SetHighlightable(bool highlightable) override;
    void SetSelectable(bool selectable) override;
    bool SetHighlighted(bool highlighted) override;
    bool SetFocus(int x, int y) override;
    bool IsInHotSpot(int x, int y) override;

private:
    void UpdateHotSpot();

    GuiHotSpotRect m_rect;
    GuiWTextItem m_text;
    bool m_hotSpotDirty = true;
};
