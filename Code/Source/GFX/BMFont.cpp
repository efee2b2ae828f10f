/*
 * Finds glyph records for characters and uses them to measure, wrap and draw text. Lookups for
 * measuring and drawing share FindCharID, so both use the same fallback glyph. Render has
 * SplitLines divide the text, places the block by its number of lines, then justifies and draws
 * one line after another. Heights grow upwards, so each further line has a smaller y.
 */
#include "GFX/BMFont.h"

#include "GFX/Renderer.h"
#include "GFX/Sprite.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace GFX
{
namespace
{
constexpr wchar_t kSpace = L' ';
constexpr wchar_t kMissingCharacter = L'#';
} // namespace

int BMFont::FindOwnGlyph(wchar_t character) const
{
    // Fonts keep the printable characters in order from the space, so most are found without a search.
    const std::size_t likely = static_cast<std::size_t>(character) - kSpace;
    // 'A' is 65, so it is expected at 65 - 32 = 33; the id is compared because a font may have
    // gaps. A character below the space wraps round to a huge index and fails the size test.
    if (likely < m_glyphs.size() && m_glyphs[likely].info.id == character)
        return static_cast<int>(likely);

    const auto found = std::ranges::find_if(m_glyphs, [&](const Glyph& glyph) { return glyph.info.id == character; });
    return found == m_glyphs.end() ? -1 : static_cast<int>(found - m_glyphs.begin());
}

int BMFont::FindCharID(wchar_t character) const
{
    const int index = FindOwnGlyph(character);
    return index >= 0 ? index : FindOwnGlyph(kMissingCharacter);
}

const BMFont::CharInfo* BMFont::GetCharInfo(wchar_t character) const
{
    const int index = FindCharID(character);
    return index >= 0 ? &m_glyphs[index].info : nullptr;
}

BMFont::CharInfo* BMFont::GetCharInfo(wchar_t character)
{
    const int index = FindCharID(character);
    return index >= 0 ? &m_glyphs[index].info : nullptr;
}

Texture* BMFont::GetTextureForChar(wchar_t character) const
{
    const int index = FindCharID(character);
    return index >= 0 ? m_glyphs[index].texture.get() : nullptr;
}

int BMFont::GetKerningXOffset(wchar_t first, wchar_t second) const
{
    const auto found = m_kerning.find({first, second});
    return found == m_kerning.end() ? 0 : found->second;
}

float BMFont::GetWidth(std::wstring_view text, float scale) const
{
    float width = 0.0f;
    wchar_t previous = 0;
    for (const wchar_t character : text)
    {
        if (const CharInfo* info = GetCharInfo(character))
            width += GetKerningXOffset(previous, character) + scale * info->xAdvance;
        previous = character;
    }
    return width;
}

float BMFont::GetHeight(std::wstring_view text) const
{
    int height = 0;
    for (const wchar_t character : text)
        if (const CharInfo* info = GetCharInfo(character))
            height = std::max(height, info->height);
    return static_cast<float>(height);
}

Vec2 BMFont::GetTopLeftOffset(std::wstring_view text, float scaleX, float scaleY, HorizontalJustification horizontal,
                              VerticalJustification vertical, int lines) const
{
    return {GetLeftOffset(text, scaleX, horizontal), GetTopOffset(lines, scaleY, vertical)};
}

float BMFont::GetLeftOffset(std::wstring_view line, float scale, HorizontalJustification horizontal) const
{
    return static_cast<float>(horizontal) * scale * (-0.5f * GetWidth(line));
}

// The result is how far above the anchor the first line starts. Three centred lines of height 20
// at scale 1 start 30 above it.
float BMFont::GetTopOffset(int lines, float scale, VerticalJustification vertical) const
{
    switch (vertical)
    {
    case VJUSTIFY_CENTRE:
        return lines * 0.5f * m_lineHeight * scale;
    case VJUSTIFY_BOTTOM:
        return lines * m_lineHeight * scale;
    case VJUSTIFY_BASELINE:
        return lines * m_base * scale;
    case VJUSTIFY_TOP:
        break;
    }
    return 0.0f;
}

// Goes through the text once, adding up advances for the line and for the word since the last
// space. When the line grows too wide it ends at that space, and the word's width carries over to
// the new line, so nothing is measured again. With advances of 10 and a limit of 50, "aa bb cc"
// overflows at the second space: the breaks are 6 and 9, for the lines "aa bb" and "cc".
int BMFont::SplitLines(std::wstring_view text, float scale, float maxWidth, std::span<std::size_t> breaks) const
{
    assert(!breaks.empty());
    constexpr std::size_t kNoSpace = std::wstring_view::npos;

    std::size_t numBreaks = 0;
    float lineWidth = 0.0f;
    float wordWidth = 0.0f;
    std::size_t lastSpace = kNoSpace;
    bool wordOverflows = false; // A word wider than a line is not split: the line ends at the next space.

    const auto breakAtLastSpace = [&] {
        // The next line starts after the whole run of spaces. If only spaces are left, the search
        // finds nothing and the minimum puts the next line, an empty one, at the text's end.
        breaks[numBreaks++] = std::min(text.find_first_not_of(kSpace, lastSpace), text.size());
        lineWidth = wordWidth;
        lastSpace = kNoSpace;
        wordOverflows = false;
    };

    // One entry stays free for the end mark written after the loop. A table of one entry therefore
    // never wraps.
    for (std::size_t i = 0; i < text.size() && numBreaks + 1 < breaks.size(); ++i)
    {
        if (text[i] == kSpace)
        {
            lastSpace = i;
            wordWidth = 0.0f;
            if (wordOverflows)
            {
                breakAtLastSpace();
                // The space has been used up by the break, so its advance must not count towards
                // the new line.
                continue;
            }
        }

        const CharInfo* info = GetCharInfo(text[i]);
        if (!info)
            continue;
        lineWidth += scale * info->xAdvance;
        wordWidth += scale * info->xAdvance;

        if (lineWidth <= maxWidth)
            continue;
        if (lastSpace == kNoSpace)
            wordOverflows = true;
        else
            breakAtLastSpace();
    }

    // The extra 1 stands for a space after the text, so that Render can take one character off
    // every line alike.
    breaks[numBreaks] = text.size() + 1;
    return static_cast<int>(numBreaks) + 1;
}

int BMFont::GetNumLines(std::wstring_view text, float scale, float maxWidth) const
{
    std::array<std::size_t, kMaxLines> breaks{};
    return SplitLines(text, scale, maxWidth, breaks);
}

void BMFont::Render(Vec2 position, std::wstring_view text, Renderer& renderer, const Style& style) const
{
    // The first entry already ends an unwrapped text; SplitLines overwrites it when there is a
    // wrap width.
    std::array<std::size_t, kMaxLines> breaks{text.size() + 1};
    const int numLines = style.wrapWidth > 0.0f ? SplitLines(text, style.scaleX, style.wrapWidth, breaks) : 1;

    Matrix44 transform;
    if (style.rotation != 0.0f)
        transform.SetRotationZAxis(style.rotation);
    // The anchor goes into the transform, so the sprite positions below are relative to it.
    transform.SetTransform(position.x(), position.y(), static_cast<float>(style.layer));

    Sprite sprite;
    sprite.SetLayer(static_cast<std::uint8_t>(style.layer));
    sprite.SetColour(style.colour);
    sprite.SetJustification(Sprite::HJUSTIFY_LEFT, Sprite::VJUSTIFY_TOP);
    sprite.SetHorizontalScale(style.scaleX);
    sprite.SetVerticalScale(style.scaleY);

    float y = GetTopOffset(numLines, style.scaleY, style.vertical);
    wchar_t previous = 0;
    std::size_t start = 0;
    for (const std::size_t nextStart : std::span(breaks).first(numLines))
    {
        // The space before the next line belongs to neither. Two breaks in one run of spaces make an empty line.
        const std::size_t length = nextStart > start ? nextStart - start - 1 : 0;
        // The cut comes before the justification, so the offset fits the characters that are
        // really drawn.
        const std::wstring_view line = text.substr(start, std::min(length, kMaxLineLength));

        float x = GetLeftOffset(line, style.scaleX, style.horizontal);
        for (const wchar_t character : line)
        {
            if (const int index = FindCharID(character); index >= 0)
            {
                const auto& [info, texture] = m_glyphs[index];
                x += style.scaleX * GetKerningXOffset(previous, character);
                sprite.SetPosition({x + style.scaleX * info.xOffset, y - style.scaleY * info.yOffset});
                sprite.SetTexture(texture.get());
                renderer.RenderSprite(sprite, transform);
                x += style.scaleX * info.xAdvance;
            }
            previous = character;
        }

        y -= m_lineHeight * style.scaleY;
        start = nextStart;
    }
}
} // namespace GFX
