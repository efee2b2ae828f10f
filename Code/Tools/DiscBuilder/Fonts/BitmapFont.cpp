/*
 * Turns a typeface into the two files of a bitmap font: a page with all glyphs drawn on it, and a
 * table that says where each one lies and how it is spaced. The glyphs are drawn first, then their
 * spacing is settled, then their places, and only then are the page and the table made from the
 * same glyphs and places. One font has a glyph with a set place and size; it is fitted before the
 * others are placed, so that they go around it.
 */
#include "Tools/DiscBuilder/Fonts/BitmapFont.h"

#include "Engine/Core/ByteWriter.h"
#include "Tools/DiscBuilder/Art/ImageFormats.h"
#include "Tools/DiscBuilder/Fonts/Characters.h"
#include "Tools/DiscBuilder/Fonts/Typeface.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Disc
{
namespace
{
constexpr std::string_view kFolder = "DATA/FONTS/";
constexpr std::string_view kSignature = "BMF\2";
constexpr int kPageWidth = 512;
constexpr int kPageHeight = 512;
constexpr int kAllChannels = 15;
/// Slighter kerning, as a share of the em, is not worth the game's search for it.
constexpr double kLeastKerning = 0.035;

// When the game loads the large font it overwrites some of the numbers of one glyph, so they must be true of it.
constexpr std::string_view kLargeFont = "ZIBBOWIBBOLARGE";
constexpr char32_t kFixedCharacter = U'ü';
constexpr int kFixedHeight = 37;
constexpr int kFixedLeft = 6;
// This is row 120 of the page, so the glyph, 37 high, starts at row 83.
constexpr int kFixedBottom = static_cast<int>(0.234375 * kPageHeight);

// The values go into the file as each block's type, from 1 to 5, so their order matters.
enum class Block
{
    Info = 1,
    Common,
    Pages,
    Characters,
    Kerning
};

using KerningPairs = std::map<std::pair<char32_t, char32_t>, int>;
/// Where each character's glyph is on the page.
using Places = std::map<char32_t, Area>;

bool IsDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

/// A clock or a score must not shake as it counts.
void GiveDigitsOneWidth(std::vector<Glyph>& glyphs)
{
    int widest = 0;
    for (const Glyph& glyph : glyphs)
        widest = std::max(widest, IsDigit(glyph.character) ? glyph.advance : 0);
    for (Glyph& glyph : glyphs)
    {
        if (!IsDigit(glyph.character))
            continue;
        // Half of the added width goes to the left, to keep the digit centred. With a widest
        // advance of 12, a digit of 9 moves right by 1, as the half is rounded down, and then
        // advances by 12.
        glyph.left += (widest - glyph.advance) / 2;
        glyph.advance = widest;
    }
}

KerningPairs FindKerning(const Typeface& typeface, double size)
{
    const std::u32string characters = GetFontCharacters();
    KerningPairs pairs;
    for (const char32_t first : characters)
    {
        for (const char32_t second : characters)
        {
            // Digits are left out, as kerning would undo the equal widths that GiveDigitsOneWidth
            // gives them.
            const double amount = IsDigit(first) || IsDigit(second) ? 0 : typeface.GetKerning(first, second);
            // The limit applies before rounding. At size 40 it is 1.4, so an amount of 1.3 is
            // dropped and one of -2.6 is stored as -3.
            if (std::abs(amount) >= kLeastKerning * size)
                pairs[{first, second}] = static_cast<int>(std::lround(amount));
        }
    }
    return pairs;
}

/// Draws the glyph at the height that the game will give it. The game also moves it to the right: kerning after every
/// character, and after none, moves it back.
void FitFixedGlyph(Glyph& glyph, const Typeface& typeface, KerningPairs& pairs)
{
    // Each try draws the glyph afresh, one percent smaller, until it is low enough. A glyph that
    // already fits is left alone.
    for (int percent = 99; glyph.image.GetHeight() > kFixedHeight && percent > 0; --percent)
        glyph = typeface.Draw(kFixedCharacter, percent / 100.0);
    // The added rows go below the glyph, so its top needs no change.
    Image padded(glyph.image.GetWidth(), kFixedHeight);
    padded.Paste(glyph.image, 0, 0);
    glyph.image = padded;

    // If the glyph's left was 2, the shift is 4: left becomes 6, the advance grows by 4, and
    // kerning of -4 pulls the pen back first. The glyph and whatever follows it then land where
    // they would have been.
    const int shift = kFixedLeft - glyph.left;
    glyph.left = kFixedLeft;
    glyph.advance += shift;
    // The zero in front stands for no character before. A pair without kerning starts from 0, and
    // one that has some keeps it as part of the sum.
    for (const char32_t before : U'\0' + GetFontCharacters())
        pairs[{before, kFixedCharacter}] -= shift;
}

bool Overlap(const Area& a, const Area& b)
{
    // Areas that merely touch do not overlap, so glyphs may lie edge to edge.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Puts the glyphs that have no place yet in rows, the tallest first, to the right of any that has one.
void PlaceGlyphs(const std::vector<Glyph>& glyphs, Places& places, const Location& where)
{
    // Only one place is looked at, so no more than one glyph may have its place beforehand.
    const Area taken = places.empty() ? Area() : places.begin()->second;
    // Glyphs of equal height are common, hence a map that allows equal keys.
    std::multimap<int, const Glyph*, std::greater<>> byHeight;
    for (const Glyph& glyph : glyphs)
    {
        if (!places.contains(glyph.character))
            byHeight.emplace(glyph.image.GetHeight(), &glyph);
    }

    Area next;
    int rowBottom = 0;
    for (const auto& [height, glyph] : byHeight)
    {
        next = {next.x + next.width, next.y, glyph->image.GetWidth(), height};
        // A glyph 20 wide that would start at 500 would end at 520, past the page's 512, so it
        // opens a new row below everything placed in rows so far.
        if (next.x + next.width > kPageWidth)
            next = {0, rowBottom, next.width, height};
        // The glyphs after this one carry on from its new position, and so clear the taken area
        // too.
        if (Overlap(next, taken))
            next.x = taken.x + taken.width;
        rowBottom = std::max(rowBottom, next.y + height);
        places[glyph->character] = next;
    }
    // Checking at the end is soon enough, as nothing is drawn until all the places are known.
    if (rowBottom > kPageHeight)
        throw BuildError(where, "the glyphs do not fit on one page");
}

/// A block's size counts the size itself.
void WriteBlock(ByteWriter& file, Block type, std::span<const std::uint8_t> content)
{
    file.Write<std::uint8_t>(static_cast<std::uint8_t>(type));
    // Four 16-bit numbers make 8 bytes of content, for which 12 is written. The type byte is not
    // counted.
    file.Write<std::uint32_t>(content.size() + sizeof(std::uint32_t));
    file.WriteBytes(content);
}

Bytes Describe(const FontRecipe& recipe, const std::vector<Glyph>& glyphs, const Places& places,
               const KerningPairs& pairs)
{
    constexpr int kUnstretched = 100;
    ByteWriter info(std::endian::little);
    info.WriteEach<std::uint16_t>({static_cast<int>(recipe.size), 0, kUnstretched, 0});
    ByteWriter common(std::endian::little);
    common.WriteEach<std::uint16_t>({recipe.lineHeight, recipe.base, kPageWidth, kPageHeight, 1, 0});

    ByteWriter characters(std::endian::little);
    for (const Glyph& glyph : glyphs)
    {
        const Area& place = places.at(glyph.character);
        characters.Write<std::uint16_t>(glyph.character);
        characters.WriteEach<std::int16_t>({place.x, place.y, place.width, place.height});
        // The glyph's top is measured up from the base line, but the file wants the distance down
        // from the top of the line: a base of 30 and a top of 22 give 8.
        characters.WriteEach<std::int16_t>({glyph.left, recipe.base - glyph.top, glyph.advance});
        characters.WriteEach<std::uint8_t>({0, kAllChannels});
    }
    ByteWriter kerning(std::endian::little);
    for (const auto& [pair, amount] : pairs)
        kerning.WriteEach<std::int16_t>({static_cast<int>(pair.first), static_cast<int>(pair.second), amount});

    ByteWriter file(std::endian::little);
    file.WriteBytes(ToBytes(kSignature));
    WriteBlock(file, Block::Info, info.GetBytes());
    WriteBlock(file, Block::Common, common.GetBytes());
    // The name ends in a zero byte, and must agree with the page's file name in MakeBitmapFont.
    WriteBlock(file, Block::Pages, ToBytes(recipe.name + ".TGA" + '\0'));
    WriteBlock(file, Block::Characters, characters.GetBytes());
    WriteBlock(file, Block::Kerning, kerning.GetBytes());
    return file.TakeBytes();
}
} // namespace

std::vector<DiscFile> MakeBitmapFont(const FontRecipe& recipe)
{
    const Typeface typeface(recipe.typeface, recipe.size, recipe.outline, recipe.where);
    std::vector<Glyph> glyphs;
    for (const char32_t character : GetFontCharacters())
        glyphs.push_back(typeface.Draw(character));
    GiveDigitsOneWidth(glyphs);
    // Has to come before FitFixedGlyph, which adds its shift to these pairs.
    KerningPairs pairs = FindKerning(typeface, recipe.size);

    Places places;
    if (recipe.name == kLargeFont)
    {
        // The character must be among the font's characters, as the result of the search is used
        // unchecked.
        Glyph& glyph = *std::ranges::find(glyphs, kFixedCharacter, &Glyph::character);
        FitFixedGlyph(glyph, typeface, pairs);
        // The width is read after the fitting, which may have redrawn the glyph narrower.
        places[kFixedCharacter] = {0, kFixedBottom - kFixedHeight, glyph.image.GetWidth(), kFixedHeight};
    }
    PlaceGlyphs(glyphs, places, recipe.where);

    Image page(kPageWidth, kPageHeight);
    for (const Glyph& glyph : glyphs)
        page.Paste(glyph.image, places.at(glyph.character).x, places.at(glyph.character).y);
    page.BleedColours();

    const std::string path = std::string(kFolder) + recipe.name;
    return {{path + ".FNT", Describe(recipe, glyphs, places, pairs)}, {path + ".TGA", EncodeTga(page)}};
}
} // namespace Disc
