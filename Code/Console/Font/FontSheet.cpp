/*
 * Builds a font at run time by giving each printable character the next cell of a 384 by 336 pixel
 * sheet and drawing its strokes there with a round pen. MakeFontSheet hands out the cells, while
 * InkLetter draws into the shared coverage map and returns the width. Positions and widths stay in
 * pixels, whereas the map is texelsPerPixel times as large each way.
 */
#include "Console/Font/FontSheet.h"

#include "Console/Font/LetterForms.h"

#include <cmath>

namespace Console
{

namespace
{
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 28;
// Latin-1 has 191 characters outside the two control ranges, so 16 by 12 cells leave one over.
constexpr int kColumns = 16;
constexpr int kRows = 12;

/// The white between two letters' ink.
constexpr float kLetterGap = 1.9f;
/// Room in a cell to the left of the letter, for ink and marks that hang over.
constexpr float kLeftMargin = 3.0f;
constexpr float kSpaceWidth = 6.0f;
constexpr float kDotSwell = 1.3f;

bool IsControl(char32_t character)
{
    return character < U' ' || (character >= U'\x7F' && character < U'\xA0');
}

/// Returns the letter's width.
int InkLetter(CoverageMap& map, char32_t character, const OSFontGlyph& cell, const FontStyle& style)
{
    const std::vector<PenStroke> strokes = GetLetterStrokes(character);
    if (strokes.empty())
        return static_cast<int>(std::lround(kSpaceWidth * style.widthScale));

    // H is 10 wide, so at the default style it needs 10 + 1.9 + 1.9 = 13.8 and gets 14. The 0.2
    // that rounding adds is split between both sides.
    const float exactWidth = GetStrokesWidth(strokes) * style.widthScale + 2.0f * style.penRadius + kLetterGap;
    const float width = std::round(exactWidth);
    const float left = static_cast<float>(cell.s) + kLeftMargin + (width - exactWidth) / 2.0f;
    const auto baseline = static_cast<float>(cell.t + kFontBaseline);
    const auto scale = static_cast<float>(style.texelsPerPixel);
    const auto toTexels = [&](PenPoint point) {
        return PenPoint{(left + point.x * style.widthScale) * scale, (baseline - point.y) * scale};
    };

    for (const PenStroke& stroke : strokes)
    {
        const float radius = style.penRadius * scale * (stroke.size() == 1 ? kDotSwell : 1.0f);
        // The first segment runs from the first point to itself, which is how a stroke of one
        // point leaves a dot.
        PenPoint pen = toTexels(stroke.front());
        for (const PenPoint& point : stroke)
        {
            map.DrawLine(pen, toTexels(point), radius);
            pen = toTexels(point);
        }
    }
    return static_cast<int>(width);
}
} // namespace

OSFont MakeFontSheet(const FontStyle& style)
{
    OSFont font;
    font.cellWidth = kCellWidth;
    font.cellHeight = kCellHeight;
    font.sheetWidth = kColumns * kCellWidth;
    font.sheetHeight = kRows * kCellHeight;

    // The control characters keep the first cell, which is the space's.
    CoverageMap map(font.sheetWidth * style.texelsPerPixel, font.sheetHeight * style.texelsPerPixel);
    int cell = 0;
    for (char32_t character = 0; character < font.glyphs.size(); ++character)
    {
        if (IsControl(character))
            continue;
        OSFontGlyph& glyph = font.glyphs[character];
        // Set before the inking, because InkLetter reads the position. Cell 17 lies at 24, 28.
        glyph = {cell % kColumns * kCellWidth, cell / kColumns * kCellHeight};
        glyph.width = InkLetter(map, character, glyph, style);
        ++cell;
    }
    font.sheet = std::move(map).MakeTexture(style.format);
    return font;
}

} // namespace Console
