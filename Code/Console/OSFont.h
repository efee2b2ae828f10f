/// The Latin-1 font in the console's ROM, which needs no disc.
#pragma once

#include "Console/GX.h"

#include <array>

/// Where a character's cell lies on the sheet, and how far the pen moves on after it.
struct OSFontGlyph
{
    int s = 0;
    int t = 0;
    int width = 0;
};

/// A sheet of equal cells. All sizes are in the font's pixels; the texture has several texels to each.
struct OSFont
{
    GXTexObj sheet;
    int sheetWidth = 0;
    int sheetHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    std::array<OSFontGlyph, 256> glyphs;
};

/// Unpacks the font at the first call. Its sheet is GX_TEXTURE_I8, for additive drawing.
const OSFont& OSInitFont();

/// A control character is blank and has no width.
inline const OSFontGlyph& OSGetFontTexture(const OSFont& font, char character)
{
    return font.glyphs[static_cast<unsigned char>(character)];
}
