/// Measures, wraps and draws text in a bitmap font.
#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Core/Vec2.h"
#include "GFX/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace GFX
{
class Renderer;

/// A font read from a description file and its page images. A character that the font lacks is shown as '#'. A font
/// that could not be read has no characters: it measures nothing and draws nothing.
class BMFont
{
public:
    enum HorizontalJustification : int
    {
        HJUSTIFY_LEFT,
        HJUSTIFY_CENTRE,
        HJUSTIFY_RIGHT
    };
    enum VerticalJustification : int
    {
        VJUSTIFY_TOP,
        VJUSTIFY_CENTRE,
        VJUSTIFY_BOTTOM,
        VJUSTIFY_BASELINE
    };

    /// Where a character is on its page and how it sits on the line, in pixels.
    struct CharInfo
    {
        int id = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;
        int page = 0;
    };

    /// How a text is drawn.
    struct Style
    {
        int layer = 0;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        HorizontalJustification horizontal = HJUSTIFY_CENTRE;
        VerticalJustification vertical = VJUSTIFY_CENTRE;
        float rotation = 0.0f; ///< Goes into the transform, of which the renderer applies only the translation.
        Colour colour{};
        float wrapWidth = 0.0f; ///< 0 keeps the text on one line.
    };

    static constexpr std::size_t kMaxLines = 128;
    static constexpr std::size_t kMaxLineLength = 511;

    BMFont() = default;
    /// Loads a description file and its pages from a folder of the disc, which may be empty.
    BMFont(std::string_view folder, std::string_view file);

    /// Reads a description whose pages are in the folder. False, leaving the font empty, when it is damaged.
    bool Initialise(std::string_view folder, std::span<const std::uint8_t> description);

    /// The index of the character's record, else that of '#', else -1.
    int FindCharID(wchar_t character) const;
    /// Null when `FindCharID` finds nothing.
    const CharInfo* GetCharInfo(wchar_t character) const;
    CharInfo* GetCharInfo(wchar_t character);
    /// Null also when the character's page could not be loaded.
    Texture* GetTextureForChar(wchar_t character) const;

    int GetKerningXOffset(wchar_t first, wchar_t second) const;

    /// The scaled advances plus the kerning, which is not scaled.
    float GetWidth(std::wstring_view text, float scale = 1.0f) const;
    /// The height of the text's tallest glyph.
    float GetHeight(std::wstring_view text) const;
    /// From a text's anchor to the top-left corner of its block of lines.
    Vec2 GetTopLeftOffset(std::wstring_view text, float scaleX, float scaleY, HorizontalJustification horizontal,
                          VerticalJustification vertical, int lines) const;

    /// Wraps at spaces and returns the number of lines. Entry i of `breaks` becomes the start of line i + 1; for the
    /// last line, which takes whatever the table has no room for, it is the text's length + 1.
    int SplitLines(std::wstring_view text, float scale, float maxWidth, std::span<std::size_t> breaks) const;
    int GetNumLines(std::wstring_view text, float scale, float maxWidth) const;

    /// Draws a text, justifying each line by itself.
    void Render(Vec2 position, std::wstring_view text, Renderer& renderer, const Style& style) const;

private:
    struct Glyph
    {
        CharInfo info;
        std::unique_ptr<Texture> texture;
    };

    class Loader;

    int FindOwnGlyph(wchar_t character) const;
    float GetLeftOffset(std::wstring_view line, float scale, HorizontalJustification horizontal) const;
    float GetTopOffset(int lines, float scale, VerticalJustification vertical) const;

    int m_lineHeight = 0;
    int m_base = 0;
    std::vector<Glyph> m_glyphs;
    std::map<std::pair<wchar_t, wchar_t>, int> m_kerning;
};
} // namespace GFX
