#include "Tools/DiscBuilder/Fonts/Typeface.h"

#include <algorithm>
#include <cmath>

#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace Disc
{
namespace
{
/// FreeType counts lengths in 64ths of a texel and factors in 65536ths.
constexpr double kUnitsPerTexel = 64;
constexpr FT_Fixed kFactorOne = 0x10000;
constexpr int kFull = 255;
/// The ink of Assets/Art/Palette.txt.
constexpr Texel kInk{0x2A, 0x12, 0x40, 0};
/// The line is drawn again this much lower, which lifts the text off what is behind it.
constexpr int kDrop = 1;
/// Clear texels round a glyph, so that filtering does not cut its edge off when it is magnified.
constexpr int kMargin = 1;

/// How much of a texel a shape covers, with x and y from the pen and y upwards.
int GetCoverage(const FT_BitmapGlyphRec& shape, int x, int y)
{
    const int column = x - shape.left;
    const int row = shape.top - y;
    if (column < 0 || row < 0 || column >= static_cast<int>(shape.bitmap.width) ||
        row >= static_cast<int>(shape.bitmap.rows))
        return 0;
    return shape.bitmap.buffer[row * shape.bitmap.pitch + column];
}

Texel Shade(int body, int line)
{
    const auto whiten = [&](int ink) { return static_cast<std::uint8_t>(ink + (kFull - ink) * body / kFull); };
    return {whiten(kInk.red), whiten(kInk.green), whiten(kInk.blue), static_cast<std::uint8_t>(std::max(body, line))};
}
} // namespace

Typeface::Typeface(const std::filesystem::path& file, double size, double outline, Location where)
    : m_where(std::move(where)), m_size(size), m_outline(outline)
{
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    m_library.reset(library);

    FT_Face face = nullptr;
    Check(FT_New_Face(library, file.c_str(), 0, &face));
    m_face.reset(face);
    Check(FT_Set_Char_Size(face, 0, std::lround(size * kUnitsPerTexel), 0, 0));

    FT_Stroker stroker = nullptr;
    Check(FT_Stroker_New(library, &stroker));
    m_stroker.reset(stroker);
    FT_Stroker_Set(stroker, std::lround(outline * kUnitsPerTexel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);

    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == FT_Err_Ok)
    {
        Bytes table(length);
        Check(FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length));
        m_kerning = Kerning(std::move(table));
    }
}

Glyph Typeface::Draw(char32_t character, double heightScale) const
{
    const FT_UInt index = FT_Get_Char_Index(m_face.get(), character);
    if (index == 0)
        throw BuildError(m_where, "the typeface lacks character " + std::to_string(character));
    Check(FT_Load_Glyph(m_face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));

    const Shape bodyShape = Rasterise(false, heightScale);
    const Shape lineShape = Rasterise(true, heightScale);
    const auto& body = *reinterpret_cast<FT_BitmapGlyph>(bodyShape.get());
    const auto& line = *reinterpret_cast<FT_BitmapGlyph>(lineShape.get());

    // Neighbours share the room for their lines, and neither's line covers the other's body.
    const double advance = m_face->glyph->advance.x / kUnitsPerTexel + m_outline / 2;
    Glyph glyph{character, Image(line.bitmap.width + 2 * kMargin, line.bitmap.rows + kDrop + 2 * kMargin),
                line.left - kMargin, line.top + kMargin, static_cast<int>(std::lround(advance))};
    for (int row = 0; row < glyph.image.GetHeight(); ++row)
    {
        for (int column = 0; column < glyph.image.GetWidth(); ++column)
        {
            const int x = glyph.left + column;
            const int y = glyph.top - row;
            glyph.image.At(column, row) =
                Shade(GetCoverage(body, x, y), std::max(GetCoverage(line, x, y), GetCoverage(line, x, y + kDrop)));
        }
    }
    return glyph;
}

double Typeface::GetKerning(char32_t first, char32_t second) const
{
    const int units = m_kerning.Find(FT_Get_Char_Index(m_face.get(), first), FT_Get_Char_Index(m_face.get(), second));
    return units * m_size / m_face->units_per_EM;
}

void Typeface::Check(FT_Error error) const
{
    if (error != FT_Err_Ok)
        throw BuildError(m_where, "FreeType fails on this typeface with error " + std::to_string(error));
}

Typeface::Shape Typeface::Rasterise(bool withOutline, double heightScale) const
{
    FT_Glyph glyph = nullptr;
    Check(FT_Get_Glyph(m_face->glyph, &glyph));
    FT_Matrix squeeze{kFactorOne, 0, 0, std::lround(heightScale * kFactorOne)};

    // Each step replaces the glyph when it succeeds, and leaves it when it fails.
    FT_Error error = FT_Glyph_Transform(glyph, &squeeze, nullptr);
    if (error == FT_Err_Ok && withOutline)
        error = FT_Glyph_Stroke(&glyph, m_stroker.get(), true);
    if (error == FT_Err_Ok)
        error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    Shape shape(glyph);
    Check(error);
    return shape;
}
} // namespace Disc
