/// One textured, tinted rectangle.
#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Core/Vec2.h"
#include "GFX/Texture.h"

#include <cstdint>

namespace GFX
{
/// A texture drawn at its pixel size times the scale, placed in the space of the frame that it is drawn with.
class Sprite
{
public:
    /// Which point of the sprite its position names. The values count half widths and half heights.
    enum HorizontalJustification : int
    {
        HJUSTIFY_LEFT,
        HJUSTIFY_CENTRE,
        HJUSTIFY_RIGHT
    };
    enum VerticalJustification : int
    {
        VJUSTIFY_TOP,
        VJUSTIFY_CENTRE,
        VJUSTIFY_BOTTOM
    };

    virtual ~Sprite() = default;

    /// A sprite without a texture draws nothing.
    void SetTexture(const Texture* texture) { m_texture = texture; }
    const Texture* GetTexture() const { return m_texture; }

    void SetPosition(const Vec2& position) { m_position = position; }
    const Vec2& GetPosition() const { return m_position; }

    /// Carried as depth only: what covers what is decided by the order of drawing.
    void SetLayer(std::uint8_t layer) { m_layer = layer; }
    std::uint8_t GetLayer() const { return m_layer; }

    void SetColour(const Colour& colour) { m_colour = colour; }
    void SetColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
    {
        m_colour.SetColour(red, green, blue, alpha);
    }
    void SetAlpha(std::uint8_t alpha) { SetColour(m_colour.GetRed(), m_colour.GetGreen(), m_colour.GetBlue(), alpha); }
    const Colour& GetColour() const { return m_colour; }

    void SetHorizontalJustification(HorizontalJustification horizontal) { m_horizontalJustification = horizontal; }
    void SetVerticalJustification(VerticalJustification vertical) { m_verticalJustification = vertical; }
    void SetJustification(HorizontalJustification horizontal, VerticalJustification vertical)
    {
        m_horizontalJustification = horizontal;
        m_verticalJustification = vertical;
    }
    HorizontalJustification GetHorizontalJustification() const { return m_horizontalJustification; }
    VerticalJustification GetVerticalJustification() const { return m_verticalJustification; }

    void SetScale(float scale) { m_horizontalScale = m_verticalScale = scale; }
    void SetHorizontalScale(float scale) { m_horizontalScale = scale; }
    void SetVerticalScale(float scale) { m_verticalScale = scale; }
    float GetHorizontalScale() const { return m_horizontalScale; }
    float GetVerticalScale() const { return m_verticalScale; }
    /// The scales as targets for animations.
    float& GetHorizontalScale() { return m_horizontalScale; }
    float& GetVerticalScale() { return m_verticalScale; }

    /// Anticlockwise about the frame's origin, which is the sprite's own anchor only while its position is (0, 0).
    void SetRotationRadiansZ(float radians) { m_rotation = radians; }
    float GetRotationRadiansZ() const { return m_rotation; }

private:
    const Texture* m_texture = nullptr;
    Vec2 m_position;
    HorizontalJustification m_horizontalJustification = HJUSTIFY_CENTRE;
    VerticalJustification m_verticalJustification = VJUSTIFY_CENTRE;
    float m_horizontalScale = 1.0f;
    float m_verticalScale = 1.0f;
    float m_rotation = 0.0f;
    Colour m_colour;
    std::uint8_t m_layer = 0;
};
} // namespace GFX
