/*
 * Draws shaded boxes, rounded boxes and lines of text as quads through GX. The constructor makes
 * the font sheets and disc textures once; Begin then sets the projection and blending that the
 * drawing calls need. Each of those picks its own shading, but they share the texture matrix:
 * FillRounded counts on the identity, and Write puts it back when it is done.
 */
#include "Console/HomeMenu/MenuPainter.h"

#include "Console/Font/CoverageMap.h"
#include "Console/Font/FontSheet.h"

#include <algorithm>
#include <cmath>

namespace Console
{

namespace
{
/// A disc looks best at about half its size.
constexpr int kSmallDiscRadius = 20;
constexpr int kLargeDiscRadius = 64;
constexpr int kQuadVertices = 4;

// The line starts and ends at the middle, so a round pen leaves a disc. For a radius of 20 the map
// is 40 texels square and the pen's radius 19, which keeps one texel clear around the edge.
GXTexObj MakeDisc(int radius)
{
    const auto middle = static_cast<float>(radius);
    CoverageMap map(2 * radius, 2 * radius);
    map.DrawLine({middle, middle}, {middle, middle}, middle - 1.0f);
    return std::move(map).MakeTexture(GX_TEXTURE_A8);
}

// The fraction must lie from 0 to 1, as std::lerp would run on past the two colours. A channel
// going from 0 to 255 is 63.75 at 0.25, rounded to 64.
Rgba GetShadeAt(const Shades& shades, float fraction)
{
    const auto mix = [&](std::uint8_t Rgba::*channel) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(shades.top.*channel, shades.bottom.*channel, fraction)));
    };
    return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
}

void DrawQuad(const Box& box, const Shades& shades, const Box& texels)
{
    GXBegin(GX_QUADS, kQuadVertices);
    GXVertex(box.left, box.top, shades.top, texels.left, texels.top);
    GXVertex(box.GetRight(), box.top, shades.top, texels.GetRight(), texels.top);
    GXVertex(box.GetRight(), box.GetBottom(), shades.bottom, texels.GetRight(), texels.GetBottom());
    GXVertex(box.left, box.GetBottom(), shades.bottom, texels.left, texels.GetBottom());
    GXEnd();
}

void UseTexture(const GXTexObj& texture)
{
    GXSetShading(GX_SHADE_MODULATE);
    GXBindTexture(texture);
}
} // namespace

MenuPainter::MenuPainter()
    : m_smallFont(MakeFontSheet({.texelsPerPixel = 2, .penRadius = 1.05f})),
      m_largeFont(MakeFontSheet({.texelsPerPixel = 4, .penRadius = 1.25f})), m_smallDisc(MakeDisc(kSmallDiscRadius)),
      m_largeDisc(MakeDisc(kLargeDiscRadius))
{}

void MenuPainter::Begin()
{
    GXSetProjection(MTXOrthographic(kSheet.top, kSheet.GetBottom(), kSheet.left, kSheet.GetRight()));
    GXSetPositionMatrix(MTXIdentity());
    GXSetBlendMode(GX_BLEND_ALPHA);
}

void MenuPainter::Fill(const Box& box, const Shades& shades)
{
    GXSetShading(GX_SHADE_COLOUR);
    DrawQuad(box, shades, {});
}

/// The disc's quarters make the corners, and its middle lines are stretched between them.
void MenuPainter::FillRounded(const Box& box, float radius, const Shades& shades) const
{
    // The box must be at least twice the radius in width and height, or the middle cells turn
    // inside out. Left 100, width 200 and radius 20 cut at 100, 120, 280 and 300.
    const std::array xs{box.left, box.left + radius, box.GetRight() - radius, box.GetRight()};
    const std::array ys{box.top, box.top + radius, box.GetBottom() - radius, box.GetBottom()};
    constexpr std::array kCuts{0.0f, 0.5f, 0.5f, 1.0f};

    UseTexture(radius < kSmallDiscRadius ? m_smallDisc : m_largeDisc);
    for (std::size_t row = 0; row + 1 < ys.size(); ++row)
    {
        // Each row takes its own part of the shading, or the gradient would start again in every
        // row. Height 100 and radius 20 give the fractions 0, 0.2, 0.8 and 1.
        const Shades band{GetShadeAt(shades, (ys[row] - box.top) / box.height),
                          GetShadeAt(shades, (ys[row + 1] - box.top) / box.height)};
        for (std::size_t column = 0; column + 1 < xs.size(); ++column)
            DrawQuad({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}, band,
                     {kCuts[column], kCuts[row], kCuts[column + 1] - kCuts[column], kCuts[row + 1] - kCuts[row]});
    }
}

void MenuPainter::Write(std::wstring_view text, const Box& box, float size, Rgba colour, Align align) const
{
    const OSFont& font = size > kFontCapHeight ? m_largeFont : m_smallFont;
    const auto getGlyph = [&](wchar_t character) { return OSGetFontTexture(font, static_cast<char>(character)); };
    float width = 0.0f;
    for (const wchar_t character : text)
        width += static_cast<float>(getGlyph(character).width);

    const float scaleY = size / kFontCapHeight;
    // Only the width is squeezed: at a scaleY of 1, text 400 wide gets 0.75 in a box of 300. Empty
    // text divides by zero, but scaleY is then the smaller and no glyph is drawn.
    const float scaleX = std::min(scaleY, box.width / width);
    // The baseline goes on a whole unit, half a capital below the middle of the box: top 100,
    // height 40 and size 20 put it at 130.
    const float top = std::round(box.top + (box.height + size) / 2.0f) - kFontBaseline * scaleY;
    float left = align == Align::Left ? box.left : box.left + (box.width - width * scaleX) / 2.0f;

    UseTexture(font.sheet);
    GXSetTextureMatrix(MTXScale(1.0f / font.sheetWidth, 1.0f / font.sheetHeight));
    for (const wchar_t character : text)
    {
        const OSFontGlyph glyph = getGlyph(character);
        const Box cell{static_cast<float>(glyph.s), static_cast<float>(glyph.t), static_cast<float>(font.cellWidth),
                       static_cast<float>(font.cellHeight)};
        DrawQuad({left, top, cell.width * scaleX, cell.height * scaleY}, {colour}, cell);
        left += static_cast<float>(glyph.width) * scaleX;
    }
    GXSetTextureMatrix(MTXIdentity());
}

} // namespace Console
