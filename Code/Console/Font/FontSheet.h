/// Inks the built-in letter forms onto a texture.
#pragma once

#include "Console/OSFont.h"

namespace Console
{

/// How far the baseline lies below the top of a cell, and the height of the capitals above it.
inline constexpr int kFontBaseline = 21;
inline constexpr int kFontCapHeight = 14;

struct FontStyle
{
    /// GX_TEXTURE_I8 or GX_TEXTURE_A8.
    EGXTextureFormat format = GX_TEXTURE_A8;
    int texelsPerPixel = 2;
    float widthScale = 1.0f;
    float penRadius = 0.95f;
};

OSFont MakeFontSheet(const FontStyle& style);

} // namespace Console
