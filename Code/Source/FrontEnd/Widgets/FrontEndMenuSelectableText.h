/// A text that serves as a label or as a menu item, coloured by whether it is highlighted and can be chosen.
#pragma once

#include "Engine/Gui/GuiWTextItem.h"
#include "FrontEnd/Widgets/FrontEndMenuItem.h"

#include <optional>
#include <string_view>

/// Where a text stands and how it is set. It is centred vertically on its position.
struct TextLayout
{
    Vec3 position;
    float wrapWidth = 0.0f; ///< 0 keeps the text on one line.
    GFX::BMFont::HorizontalJustification justification = GFX::BMFont::HJUSTIFY_CENTRE;
};

constexpr TextLayout LeftAligned(const Vec3& position, float wrapWidth = 0.0f)
{
    return {position, wrapWidth, GFX::BMFont::HJUSTIFY_LEFT};
}

class FrontEndMenuSelectableText : public FrontEndMenuItem
{
public:
    /// Keeps the text and the way that it is set.
    void Initialise(int id, const GFX::BMFont* font);
    /// Initialises the item in the menu font, fills it and places it.
    void Setup(std::wstring_view text, const TextLayout& layout, int id = 0);
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

    void SetText(std::wstring_view text);
    void SetHJustification(GFX::BMFont::HorizontalJustification horizontal);
    void SetVJustification(GFX::BMFont::VerticalJustification vertical);
    void SetJustification(GFX::BMFont::HorizontalJustification horizontal, GFX::BMFont::VerticalJustification vertical);
    void SetScale(float scale) { m_text.SetScale(scale); }
    void SetMaxLineLength(float width) { m_text.SetLineWidth(width); }
    /// From 0 (transparent) to 1.
    void SetAlpha(float alpha);
    /// Gives the hot spot a fixed size, in place of the size of the text.
    void SetCustomHotSpot(int width, int height);
    void Reset();
    const GuiWTextItem& GetTextItem() const { return m_text; }

    bool IsInHotSpot(int x, int y) override;
    bool SetFocus(int x, int y) override;
    void SetHighlightable(bool on) override;
    void SetSelectable(bool on) override;
    bool SetHighlighted(bool on) override;
    float& GetScaleForBounce() override { return m_text.GetScale(); }

private:
    struct Size
    {
        int width;
        int height;
    };

    void UpdateHotSpot();
    void FitHotSpotToText();
    void FitHotSpotToSize(Size size);

    GuiWTextItem m_text;
    std::optional<Size> m_customHotSpot;
    bool m_hotSpotOutOfDate = true;
};
