/*
 * Draws a text at its frame's world position and works out the rectangle it covers. Drawing passes
 * on scale, rotation and wrap width, while the bounds use only the font's measurements and the
 * justification.
 */
#include "Engine/Gui/GuiWTextItem.h"

#include "Engine/Core/Maths.h"

void GuiWTextItem::Initialise(const GFX::BMFont* font)
{
    m_font = font;
    GuiComponent::Initialise();
}

void GuiWTextItem::Render(GFX::Renderer& renderer)
{
    if (!IsActive() || !m_font || GetText().empty())
        return;

    const Vec3 position = GetWorldPosition();
    m_font->Render({position.x(), position.y()}, GetText(), renderer,
                   {.layer = Maths_ToInt(position.z()),
                    .scaleX = m_scale,
                    .scaleY = m_scale,
                    .horizontal = m_horizontal,
                    .vertical = m_vertical,
                    .rotation = m_rotation,
                    .colour = m_colour,
                    .wrapWidth = m_lineWidth});
}

Rect<float> GuiWTextItem::GetTextBounds() const
{
    const float width = GetTextWidth();
    const float height = m_vertical == GFX::BMFont::VJUSTIFY_BASELINE ? 0.0f : GetTextHeight();
    // The justification's number counts half extents: with width 100, 0 puts left at 0, 1 at -50
    // and 2 at -100. Vertically, 1 with height 20 gives top 10 and bottom -10, as y points up.
    const float left = -0.5f * width * static_cast<float>(m_horizontal);
    const float top = 0.5f * height * static_cast<float>(m_vertical);
    return {left, top, left + width, top - height};
}
