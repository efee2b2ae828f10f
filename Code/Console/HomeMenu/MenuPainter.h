/// The Home menu's brushes: washes, rounded boxes and text, on a sheet of 800 x 600 with y down.
#pragma once

#include "Console/OSFont.h"

#include <string_view>

namespace Console
{

struct Box
{
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float GetRight() const { return left + width; }
    constexpr float GetBottom() const { return top + height; }
    constexpr Box Grown(float margin) const
    {
        return {left - margin, top - margin, width + 2.0f * margin, height + 2.0f * margin};
    }
    constexpr Box Moved(float x, float y) const { return {left + x, top + y, width, height}; }
    constexpr bool Contains(float x, float y) const
    {
        return x >= left && x < GetRight() && y >= top && y < GetBottom();
    }
};

/// The colour at the top of a shape, and the one that it shades into at the bottom.
struct Shades
{
    Rgba top;
    Rgba bottom = top;
};

class MenuPainter
{
public:
    static constexpr Box kSheet{0.0f, 0.0f, kPictureWidth, kPictureHeight};

    enum class Align
    {
        Left,
        Centre
    };

    MenuPainter();

    /// Sets the pipe up for the others.
    static void Begin();
    static void Fill(const Box& box, const Shades& shades);
    void FillRounded(const Box& box, float radius, const Shades& shades) const;
    /// One line, half way down the box, and condensed if it would not fit. `size` is the height of its capitals.
    void Write(std::wstring_view text, const Box& box, float size, Rgba colour, Align align = Align::Centre) const;

private:
    OSFont m_smallFont;
    OSFont m_largeFont;
    GXTexObj m_smallDisc;
    GXTexObj m_largeDisc;
};

} // namespace Console
