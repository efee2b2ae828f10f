#include "Console/OSFont.h"

#include "Console/Font/FontSheet.h"

const OSFont& OSInitFont()
{
    // Condensed, because the frame's pixels are shown wider than they are high.
    static const OSFont s_font = Console::MakeFontSheet({.format = GX_TEXTURE_I8, .widthScale = 0.8f});
    return s_font;
}
