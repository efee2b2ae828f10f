/*
 * Checks that the console's font can write what it must. The first test cuts each printable
 * Latin-1 character out of the decoded sheet and compares the shapes; the second looks for the
 * strokes of each letter in the home menu's texts.
 */
#include "Console/Font/LetterForms.h"
#include "Console/HomeMenu/HomeMenuTexts.h"
#include "Console/OSFont.h"
#include "Console/TiledTexture.h"

#include <gtest/gtest.h>
#include <map>

TEST(RomFont, EveryLatin1CharacterHasAShapeOfItsOwnInsideItsCell)
{
    const OSFont& font = OSInitFont();
    const Console::Image sheet = font.sheet.texture->Decode();
    // The decoded sheet may be larger than the font's own units, so cells and glyph positions are
    // multiplied by this.
    const int scale = sheet.width / font.sheetWidth;
    const int width = font.cellWidth * scale;
    const int height = font.cellHeight * scale;

    // Starts with an empty cell for the space, so that a character without a drawing fails as a
    // double of it.
    std::map<std::string, int> shapes{{std::string(width * height, '\0'), ' '}};
    for (int character = '!'; character <= 0xFF; ++character)
    {
        constexpr int kSoftHyphen = 0xAD;
        // Leaves out the control codes, the no-break space and the soft hyphen, which need no
        // shape of their own.
        if ((character > '~' && character <= 0xA0) || character == kSoftHyphen)
            continue;
        const OSFontGlyph& glyph = OSGetFontTexture(font, static_cast<char>(character));
        std::string shape;
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const std::uint8_t ink = sheet.At(glyph.s * scale + x, glyph.t * scale + y).a;
                const bool onBorder = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                // Ink of up to 32 in 255 is let through on the border.
                ASSERT_FALSE(onBorder && ink > 32) << character << " bleeds into the next cell at " << x << ", " << y;
                shape += static_cast<char>(ink);
            }
        }
        // emplace keeps the earlier entry, so a double is reported with the character it
        // resembles.
        const auto [first, isNew] = shapes.emplace(shape, character);
        EXPECT_TRUE(isNew) << character << " looks like " << first->second;
    }
}

TEST(RomFont, CanWriteTheHomeMenuInEveryLanguage)
{
    for (int language = SC_LANGUAGE_JAPANESE; language <= SC_LANGUAGE_DUTCH; ++language)
    {
        const Console::HomeMenuTexts& texts = Console::GetHomeMenuTexts(static_cast<ESCLanguage>(language));
        std::vector all{texts.title, texts.resume, texts.restart, texts.quit, texts.warning, texts.controlsTitle};
        for (const Console::ControlText& control : texts.controls)
            all.insert(all.end(), {control.key, control.effect});

        for (const std::wstring_view text : all)
        {
            // An empty text would pass the loop below unnoticed.
            EXPECT_FALSE(text.empty()) << language;
            for (const wchar_t character : text)
                EXPECT_TRUE(character == L' ' || !Console::GetLetterStrokes(character).empty()) << language;
        }
    }
}
