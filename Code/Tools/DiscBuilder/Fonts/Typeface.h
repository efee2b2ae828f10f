/// An outline font at one size, whose glyphs FreeType draws white inside a dark line.
#pragma once

#include "Tools/DiscBuilder/Art/Image.h"
#include "Tools/DiscBuilder/Build/BuildError.h"
#include "Tools/DiscBuilder/Build/Handle.h"
#include "Tools/DiscBuilder/Fonts/Kerning.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

namespace Disc
{
struct Glyph
{
    char32_t character;
    Image image;
    /// The image's top-left corner: to the right of the pen, and above the baseline.
    int left;
    int top;
    int advance;
};

class Typeface
{
public:
    /// The size of the em and the width of the line are in texels. `where` is blamed for a font that will not do.
    Typeface(const std::filesystem::path& file, double size, double outline, Location where);

    /// `heightScale` squeezes the glyph towards the baseline.
    Glyph Draw(char32_t character, double heightScale = 1) const;

    /// In texels.
    double GetKerning(char32_t first, char32_t second) const;

private:
    using Shape = Handle<FT_GlyphRec, FT_Done_Glyph>;

    void Check(FT_Error error) const;
    Shape Rasterise(bool withOutline, double heightScale) const;

    Location m_where;
    double m_size;
    double m_outline;
    Handle<FT_LibraryRec_, FT_Done_FreeType> m_library;
    Handle<FT_FaceRec, FT_Done_Face> m_face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> m_stroker;
    Kerning m_kerning{{}};
};
} // namespace Disc
