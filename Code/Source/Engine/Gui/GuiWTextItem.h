/// A widget that shows a text.
#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/WString.h"
#include "Engine/Gui/GuiComponent.h"
#include "GFX/BMFont.h"

/// A wide text in a bitmap font, white and centred on its frame until told otherwise. Without a font it draws nothing.
class GuiWTextItem : public GuiComponent
{
public:
    using HorizontalJustification = GFX::BMFont::HorizontalJustification;
    using VerticalJustification = GFX::BMFont::VerticalJustification;

    void Initialise(const GFX::BMFont* font);
    void Render(GFX::Renderer& renderer) override;

    /// Keeps a copy.
    void SetText(std::wstring_view text) { m_text = WString(text); }
    std::wstring_view GetText() const { return m_text; }

    void SetFont(const GFX::BMFont* font) { m_font = font; }

    void SetColour(const Colour& colour) { m_colour = colour; }
    void SetColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
    {
        m_colour.SetColour(red, green, blue, alpha);
    }
    void SetAlpha(std::uint8_t alpha) { SetColour(m_colour.GetRed(), m_colour.GetGreen(), m_colour.GetBlue(), alpha); }
    const Colour& GetColour() const { return m_colour; }

    void SetScale(float scale) { m_scale = scale; }
    float GetScale() const { return m_scale; }
    /// The scale as a target for animations.
    float& GetScale() { return m_scale; }

    /// The width that the scaled text is wrapped to; 0 keeps it on one line.
    void SetLineWidth(float width) { m_lineWidth = width; }
    float GetLineWidth() const { return m_lineWidth; }

    void SetRotation(float radians) { m_rotation = radians; }
    float GetRotation() const { return m_rotation; }

    void SetHJustification(HorizontalJustification horizontal) { m_horizontal = horizontal; }
    void SetVJustification(VerticalJustification vertical) { m_vertical = vertical; }
    void SetJustification(HorizontalJustification horizontal, VerticalJustification vertical)
    {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    HorizontalJustification GetHJustification() const { return m_horizontal; }

    /// These measure the text as one line at scale 1, as high as its tallest glyph.
    float GetTextWidth() const { return m_font ? m_font->GetWidth(GetText()) : 0.0f; }
    float GetTextHeight() const { return m_font ? m_font->GetHeight(GetText()) : 0.0f; }
    /// Relative to the frame. A text justified to its baseline has no top or bottom: both are 0.
    Rect<float> GetTextBounds() const;

private:
    WString m_text;
    const GFX::BMFont* m_font = nullptr;
    float m_lineWidth = 0.0f;
    float m_rotation = 0.0f;
    float m_scale = 1.0f;
    HorizontalJustification m_horizontal = GFX::BMFont::HJUSTIFY_CENTRE;
    VerticalJustification m_vertical = GFX::BMFont::VJUSTIFY_CENTRE;
    Colour m_colour;
};
