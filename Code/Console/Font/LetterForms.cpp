/*
 * Turns a character into pen strokes by looking up a short text path and parsing it.
 * GetLetterStrokes tries the accent table first, which puts a mark on a base letter, and falls
 * back on the plain letters. Both routes go through PathReader, which flattens arcs into short
 * lines. Nothing is cached, so each call parses anew and the caller owns the points.
 */
#include "Console/Font/LetterForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>

namespace Console
{

namespace
{
/// A path is a list of strokes with `;` between them. In a stroke, `x y` draws a line to that point, and
/// `a x y rx ry from to` goes round an ellipse between two angles in degrees. Small letters are 10 high, capitals 14.
struct Letter
{
    char32_t character;
    std::string_view path;
};

// Replaces i under an accent, because the dot of i, at 13.9, would run into the marks, which sit
// at about 12 to 15.
constexpr char32_t kDotlessI = U'ı';

// A line joins an arc to the point before it: for U, the pen goes from 0 14 down to the arc's
// start at 0 5, round to 10 5 and up to 10 14. Rising angles run anticlockwise from the right and
// falling ones clockwise. They may pass 360: the loop of 6 runs from 180 to 540, so that it closes
// on the left, where the tail begins. The order of the rows does not matter to the lookup.
constexpr Letter kLetters[] = {
    {U'!', "0.5 14 0.5 4.5; 0.5 0.3"},
    {U'"', "0 14 0 10.5; 3.5 14 3.5 10.5"},
    {U'#', "2 0 4 14; 6.5 0 8.5 14; 0.5 9.5 10.5 9.5; 0 4.5 10 4.5"},
    {U'$', "a 4 10 3.7 3 30 270 a 4 4 4 3 90 -155; 4 15.5 4 -1.5"},
    {U'%', "a 2.5 11 2.5 3 0 360; a 10.5 3 2.5 3 0 360; 2.5 0 10.5 14"},
    {U'&', "11 0 a 5 11.2 2.8 2.8 220 -55 a 4.3 3.6 4.3 3.6 125 320 10.5 6"},
    {U'\'', "0 14 0 10.5"},
    {U'(', "a 7 5.5 7 11 125 235"},
    {U')', "a -4 5.5 7 11 55 -55"},
    {U'*', "3.5 14 3.5 7; 0.4 12.3 6.6 8.7; 0.4 8.7 6.6 12.3"},
    {U'+', "0 6 8 6; 4 2 4 10"},
    {U',', "1 0.6 0 -2.5; 1 0.3"},
    {U'-', "0 5.5 5 5.5"},
    {U'.', "0.5 0.3"},
    {U'/', "0 -1 6 14.5"},
    {U'0', "a 4.5 7 4.5 7 0 360"},
    {U'1', "0 11.5 4 14 4 0"},
    {U'2', "a 4 10.2 3.8 3.8 160 -40 0 0 8 0"},
    {U'3', "a 3.8 10.7 3.6 3.3 150 -90 a 3.8 3.7 4.2 3.7 90 -150"},
    {U'4', "7 0 7 14 0 4 9.5 4"},
    {U'5', "7.3 14 1.3 14 a 3.7 4.4 4.4 4.4 133 -145"},
    {U'6', "a 4.3 4.3 4.3 4.3 180 540 a 6.5 5.5 6.5 8.5 180 88"},
    {U'7', "0 14 8 14 2.5 0"},
    {U'8', "a 4.2 10.8 3.6 3.2 0 360; a 4.2 3.8 4.2 3.8 0 360"},
    {U'9', "a 4.3 9.7 4.3 4.3 0 360 a 2.1 8.5 6.5 8.5 0 -92"},
    {U':', "0.5 9; 0.5 0.3"},
    {U';', "1 9; 1 0.6 0 -2.5; 1 0.3"},
    {U'<', "7 10 0 6 7 2"},
    {U'=', "0 8.3 8 8.3; 0 3.7 8 3.7"},
    {U'>', "0 10 7 6 0 2"},
    {U'?', "a 3.5 10.8 3.5 3.2 160 -55 3.4 6.3 3.4 4.5; 3.4 0.3"},
    {U'@', "a 7 6 2.8 3.2 0 360 a 12 5 2.2 2.2 180 360 a 7.1 6 7.1 7.5 0 295"},
    {U'A', "0 0 5.5 14 11 0; 1.8 4 9.2 4"},
    {U'B', "0 7.5 a 4.5 10.75 3.5 3.25 -90 90 0 14 0 0 a 5 3.75 4 3.75 -90 90 0 7.5"},
    {U'C', "a 6.5 7 6.5 7 50 310"},
    {U'D', "0 0 0 14 a 4 7 6 7 90 -90 0 0"},
    {U'E', "8 14 0 14 0 0 8 0; 0 7.2 7 7.2"},
    {U'F', "7.5 14 0 14 0 0; 0 7.2 6.5 7.2"},
    {U'G', "a 6.5 7 6.5 7 50 315 11.1 6.5 7 6.5"},
    {U'H', "0 0 0 14; 10 0 10 14; 0 7.2 10 7.2"},
    {U'I', "0.5 0 0.5 14"},
    {U'J', "a 3.3 3.5 3.5 3.5 205 360 6.8 14"},
    {U'K', "0 0 0 14; 8.5 14 0 5.2; 3 8 9 0"},
    {U'L', "0 14 0 0 7.5 0"},
    {U'M', "0 0 0 14 6 4 12 14 12 0"},
    {U'N', "0 0 0 14 10 0 10 14"},
    {U'O', "a 6.2 7 6.2 7 0 360"},
    {U'P', "0 0 0 14 a 4.5 10 4 4 90 -90 0 6"},
    {U'Q', "a 6.2 7 6.2 7 0 360; 7.5 3.5 12 -1.2"},
    {U'R', "0 0 0 14 a 4.5 10.1 4 3.9 90 -90 0 6.2; 4.7 6.2 9 0"},
    {U'S', "a 4.4 10.6 4 3.4 35 255 a 4.3 3.5 4.4 3.5 75 -155"},
    {U'T', "0 14 10 14; 5 14 5 0"},
    {U'U', "0 14 a 5 5 5 5 180 360 10 14"},
    {U'V', "0 14 5.5 0 11 14"},
    {U'W', "0 14 3.8 0 8 12 12.2 0 16 14"},
    {U'X', "0 0 10 14; 0 14 10 0"},
    {U'Y', "0 14 5 6 10 14; 5 6 5 0"},
    {U'Z', "0.3 14 9 14 0 0 9.3 0"},
    {U'[', "3 14.5 0 14.5 0 -3.5 3 -3.5"},
    {U'\\', "0 14.5 6 -1"},
    {U']', "0 14.5 3 14.5 3 -3.5 0 -3.5"},
    {U'^', "0 9 3.5 14 7 9"},
    {U'_', "0 -2.5 9 -2.5"},
    {U'`', "0 15 2.5 12.7"},
    {U'a', "a 4.4 5 4.4 5 0 360; 8.8 10 8.8 0"},
    {U'b', "a 4.4 5 4.4 5 0 360; 0 14.5 0 0"},
    {U'c', "a 4.6 5 4.6 5 50 310"},
    {U'd', "a 4.4 5 4.4 5 0 360; 8.8 14.5 8.8 0"},
    {U'e', "0.2 5.2 a 4.3 5 4.3 5 2 318"},
    {U'f', "1.8 0 a 4.8 11.5 3 3 180 75; 0 9.7 5.2 9.7"},
    {U'g', "a 4.4 5.2 4.4 4.8 0 360; 8.8 10 a 4.5 -0.3 4.3 3.9 0 -145"},
    {U'h', "0 14.5 0 0; a 4 6 4 4 180 0 8 0"},
    {U'i', "0.3 10 0.3 0; 0.3 13.9"},
    {U'j', "2 10 a -0.5 -1.7 2.5 2.5 0 -85; 2 13.9"},
    {U'k', "0 14.5 0 0; 6.7 10 0 3.6; 2.7 5.9 7.2 0"},
    {U'l', "0 14.5 a 2 2 2 2 180 275"},
    {U'm', "0 10 0 0; a 3.3 6.6 3.3 3.4 180 0 6.6 0; a 9.9 6.6 3.3 3.4 180 0 13.2 0"},
    {U'n', "0 10 0 0; a 4 6 4 4 180 0 8 0"},
    {U'o', "a 4.5 5 4.5 5 0 360"},
    {U'p', "a 4.4 5 4.4 5 0 360; 0 10 0 -4.2"},
    {U'q', "a 4.4 5 4.4 5 0 360; 8.8 10 8.8 -4.2"},
    {U'r', "0 10 0 0; a 4 5.8 4 4.2 180 80"},
    {U's', "a 3.4 7.6 3.1 2.4 35 255 a 3.3 2.5 3.4 2.5 75 -155"},
    {U't', "1.7 13 a 4.3 2.6 2.6 2.6 180 285; 0 9.7 5 9.7"},
    {U'u', "0 10 a 4 4 4 4 180 360; 8 10 8 0"},
    {U'v', "0 10 4 0 8 10"},
    {U'w', "0 10 3 0 6.3 9 9.6 0 12.6 10"},
    {U'x', "0 0 7.5 10; 0 10 7.5 0"},
    {U'y', "0 10 4.1 0; 8 10 2.5 -4.2"},
    {U'z', "0.2 10 7 10 0 0 7.2 0"},
    {U'{', "a 4 12.5 2 2 90 180 a 0 7.5 2 2 0 -90 a 0 3.5 2 2 90 0 a 4 -1.5 2 2 180 270"},
    {U'|', "0.5 14.5 0.5 -4"},
    {U'}', "a 0 12.5 2 2 90 0 a 4 7.5 2 2 180 270 a 4 3.5 2 2 90 180 a 0 -1.5 2 2 0 -90"},
    {U'~', "a 2 5.5 2.2 1.8 160 20 a 6.1 6.7 2.2 1.8 200 340"},
    {U'¡', "0.5 -4 0.5 5.5; 0.5 9.7"},
    {U'¢', "a 4.3 6 4.3 4.5 50 310; 4.3 13 4.3 -1"},
    {U'£', "a 5.3 10.8 3.3 3.2 30 180 2 0; 0 0 9 0; 0 7 6 7"},
    {U'¤', "a 4.5 7 3.2 3.2 0 360; 0 2.5 2 4.5; 9 2.5 7 4.5; 0 11.5 2 9.5; 9 11.5 7 9.5"},
    {U'¥', "0 14 5 7 10 14; 5 7 5 0; 1.5 6.5 8.5 6.5; 1.5 3.2 8.5 3.2"},
    {U'¦', "0.5 14.5 0.5 7.5; 0.5 3 0.5 -4"},
    {U'§', "a 3.5 11.5 3 2.5 30 270; a 3.5 6 3.5 3 0 360; a 3.5 0.5 3 2.5 90 -150"},
    {U'¨', "0 13.7; 4.2 13.7"},
    {U'©', "a 7 7 7 7 0 360; a 7.2 7 3 3.3 50 310"},
    {U'ª', "a 2.5 11.2 2.5 2.8 0 360; 5 14 5 8.4"},
    {U'«', "3 8.5 0 5 3 1.5; 7.5 8.5 4.5 5 7.5 1.5"},
    {U'¬', "0 7.5 8 7.5 8 3.5"},
    {U'\xAD', "0 5.5 5 5.5"},
    {U'®', "a 7 7 7 7 0 360; 4.8 3.7 4.8 10.3 a 7.5 8.4 2 1.9 90 -90 5 6.5; 7.5 6.5 9.3 3.7"},
    {U'¯', "0 13.7 6 13.7"},
    {U'°', "a 2.3 11.7 2.3 2.3 0 360"},
    {U'±', "0 7.5 8 7.5; 4 4 4 11; 0 0.5 8 0.5"},
    {U'²', "a 2.2 12.5 2 2 160 -35 0 7.5 4.5 7.5"},
    {U'³', "a 2 12.8 2.1 1.7 150 -90 a 2 9.2 2.4 1.9 90 -150"},
    {U'´', "0 12.7 2.5 15"},
    {U'µ', "0 10 0 -4.2; a 4 4 4 4 180 360; 8 10 8 0"},
    {U'¶', "a 4 10.5 4 3.5 270 90 8.5 14 8.5 -2; 4.8 14 4.8 -2"},
    {U'·', "0.5 6"},
    {U'¸', "1.5 -0.3 a 1 -3 1.7 1.3 90 -125"},
    {U'¹', "0 13.2 2 14.5 2 7.5"},
    {U'º', "a 2.5 11.2 2.5 2.8 0 360"},
    {U'»', "0 8.5 3 5 0 1.5; 4.5 8.5 7.5 5 4.5 1.5"},
    {U'¼', "0 13 2 14 2 7.5; 3 0 11 14; 13.5 0 13.5 7 9.3 2 14.7 2"},
    {U'½', "0 13 2 14 2 7.5; 3 0 11 14; a 12.4 5 2 2 160 -35 10.2 0 14.7 0"},
    {U'¾', "a 2 12.4 2.1 1.6 150 -90 a 2 9 2.4 1.8 90 -150; 4 0 12 14; 14.5 0 14.5 7 10.3 2 15.7 2"},
    {U'¿', "a 3.5 -0.8 3.5 3.2 340 125 3.6 3.7 3.6 5.5; 3.6 9.7"},
    {U'Æ', "0 0 7.5 14 15 14; 8 14 8 0 15 0; 8 7.2 14 7.2; 2.3 4 8 4"},
    {U'Ð', "2 0 2 14 a 6 7 6 7 90 -90 2 0; 0 7 5.5 7"},
    {U'×', "0 2.5 7 9.5; 0 9.5 7 2.5"},
    {U'Ø', "a 6.2 7 6.2 7 0 360; 0.7 -0.5 11.7 14.5"},
    {U'Þ', "0 0 0 14; 0 11 a 4.5 7.2 4 3.8 90 -90 0 3.4"},
    {U'ß', "0 0 a 3.6 11.2 3.6 3.3 180 -85 a 3.9 3.95 4.4 3.95 90 -100"},
    {U'æ', "a 3.6 5 3.6 5 0 360; 7.2 10 7.2 0; 7.4 5.2 a 11 5 3.8 5 2 318"},
    {U'ð', "a 4.5 4.6 4.5 4.6 0 360 a 1.5 4.6 7.5 10 0 80; 3.3 11 8 13.8"},
    {U'÷', "0 6 8 6; 4 10; 4 2"},
    {U'ø', "a 4.5 5 4.5 5 0 360; 0.5 -0.7 8.5 10.7"},
    {U'þ', "a 4.4 5 4.4 5 0 360; 0 14.5 0 -4.2"},
    {kDotlessI, "1 10 1 0"},
};

/// Each of `characters` is the letter at the same place in `bases` with the mark, which is drawn about x = 0 as it
/// would sit on a small letter.
struct Accent
{
    std::u32string_view characters;
    // Must be as long as the list of characters, since a place in that list is used as an index
    // here.
    std::u32string_view bases;
    std::string_view mark;
};

constexpr Accent kAccents[] = {
    {U"ÀÈÌÒÙàèìòù", U"AEIOUaeıou", "-1.5 14.9 0.8 12.9"},
    {U"ÁÉÍÓÚÝáéíóúý", U"AEIOUYaeıouy", "-0.6 12.9 1.7 14.9"},
    {U"ÂÊÎÔÛâêîôû", U"AEIOUaeıou", "-2.2 12.9 0 14.9 2.2 12.9"},
    {U"ÃÑÕãñõ", U"ANOano", "a -1.5 13.3 1.6 1.2 160 20 a 1.5 14.1 1.6 1.2 200 340"},
    {U"ÄËÏÖÜäëïöüÿ", U"AEIOUaeıouy", "-2 13.7; 2 13.7"},
    {U"Åå", U"Aa", "a 0 13.3 1.6 1.6 0 360"},
    {U"Çç", U"Cc", "1 -0.3 a 0.5 -3 1.7 1.3 90 -125"},
};

// Slightly less than the 4 by which capitals are higher. It puts the acute of É between 16.6 and
// 18.6, within the 21 pixels that a cell has above the baseline.
constexpr float kCapitalAccentLift = 3.7f;
constexpr float kDegreesPerArcStep = 12.0f;

// Reads a path from the front, shortening m_rest as it goes. Every stroke needs at least one
// point, because InkLetter starts its pen at the front of each.
class PathReader
{
public:
    explicit PathReader(std::string_view path) : m_rest(path) {}

    std::vector<PenStroke> Read()
    {
        // One stroke is open from the start, so that back() is valid before the first semicolon.
        std::vector<PenStroke> strokes(1);
        while (!m_rest.empty())
        {
            if (Take(';'))
                strokes.emplace_back();
            else if (Take('a'))
                ReadArc(strokes.back());
            else
                strokes.back().push_back(ReadPoint());
        }
        return strokes;
    }

private:
    bool Take(char symbol)
    {
        // With only spaces left the search gives npos, which remove_prefix does not accept, so no
        // path may end in a space.
        m_rest.remove_prefix(m_rest.find_first_not_of(' '));
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    float ReadNumber()
    {
        m_rest.remove_prefix(m_rest.find_first_not_of(' '));
        float value = 0.0f;
        // from_chars ignores the locale and takes a minus sign but no plus. It returns where it
        // stopped, so the prefix to drop is the length of the number. Text that is not a number
        // drops nothing, and Read would then never reach the end.
        m_rest.remove_prefix(std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value).ptr - m_rest.data());
        return value;
    }

    // Braces evaluate their entries from left to right, so x is read before y. Function arguments
    // would not promise that order.
    PenPoint ReadPoint() { return {ReadNumber(), ReadNumber()}; }

    void ReadArc(PenStroke& stroke)
    {
        const PenPoint centre = ReadPoint();
        const PenPoint radii = ReadPoint();
        const float from = ReadNumber();
        const float to = ReadNumber();
        // Rounding up keeps each step within the limit and still ends exactly on the last angle:
        // the 260 degrees of C take ceil(21.67) = 22 steps and add 23 points. The two angles must
        // differ, since equal ones give no steps and the division below would be zero by zero.
        const int steps = static_cast<int>(std::ceil(std::abs(to - from) / kDegreesPerArcStep));
        for (int step = 0; step <= steps; ++step)
        {
            const float degrees = std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
            const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
            stroke.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
        }
    }

    std::string_view m_rest;
};

std::vector<PenStroke> GetPlainStrokes(char32_t character)
{
    // A character that is not listed, such as the space, gives no strokes, which InkLetter takes
    // as a blank of fixed width.
    const Letter* letter = std::ranges::find(kLetters, character, &Letter::character);
    return letter == std::end(kLetters) ? std::vector<PenStroke>() : PathReader(letter->path).Read();
}

std::vector<PenStroke> GetAccentedStrokes(char32_t base, std::string_view mark)
{
    // For é, the base e is about 8.6 wide, so the centre is 4.3 and the acute runs from 3.7 12.9
    // to 6 14.9. For É, the E is 8 wide and the mark is raised as well, from 3.4 16.6 to 5.7 18.6.
    std::vector<PenStroke> strokes = GetPlainStrokes(base);
    // A letter that is one upright has its mark over that, and any other over its middle.
    const float centre = GetStrokesWidth(strokes) / (base == U'I' || base == kDotlessI ? 1.0f : 2.0f);
    // Capital bases end at Z in code order. The small letters and the dotless i come after it.
    const float lift = base <= U'Z' ? kCapitalAccentLift : 0.0f;
    for (PenStroke& stroke : PathReader(mark).Read())
    {
        // Only what lies above the baseline is raised, so the cedilla of Ç stays at the foot of
        // the letter.
        for (PenPoint& point : stroke)
            point = {point.x + centre, point.y > 0.0f ? point.y + lift : point.y};
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}
} // namespace

std::vector<PenStroke> GetLetterStrokes(char32_t character)
{
    // é is at place 7 of the acute row, where the bases hold e. Accented characters have no row in
    // kLetters, so one missing from this table would be inked as a blank.
    for (const Accent& accent : kAccents)
        if (const std::size_t place = accent.characters.find(character); place != std::u32string_view::npos)
            return GetAccentedStrokes(accent.bases[place], accent.mark);
    return GetPlainStrokes(character);
}

float GetStrokesWidth(const std::vector<PenStroke>& strokes)
{
    // Starting from 0 leaves out whatever hangs over to the left, such as the hook of j, and gives
    // 0 for no strokes. Marks do count: í is 2.7 wide, although its upright stands at 1.
    float width = 0.0f;
    for (const PenStroke& stroke : strokes)
        for (const PenPoint& point : stroke)
            width = std::max(width, point.x);
    return width;
}

} // namespace Console
