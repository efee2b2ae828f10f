/*
 * Checks the builder's translations and fonts. Translate writes a source file and reads it against
 * a list of two names, so that a test can encode it or compare it with an original; the font tests
 * build the project's own fonts, insert the disc and look at them through the game's BMFont.
 */
#include "GFX/BMFont.h"
#include "Tests/DiscBuilder/Fixtures/BuilderTest.h"
#include "Tools/DiscBuilder/Fonts/Characters.h"
#include "Tools/DiscBuilder/Fonts/FontJobs.h"
#include "Tools/DiscBuilder/Text/Translation.h"

using namespace Disc;
using namespace std::string_literals;
using testing::HasSubstr;

namespace
{
constexpr TextName kNames[] = {{"SCORE", 0}, {"CREDIT", 2, 3}};

class Texts : public BuilderTest
{
protected:
    Translation Translate(std::string_view source)
    {
        AddSource("Language.txt", source);
        return {GetAssets() / "Language.txt", kNames};
    }
};

TEST_F(Texts, EachTextIsAtItsId)
{
    // CREDIT has ids 2 to 4 but only two lines here, so 3 is empty and 4, like the unnamed 1,
    // holds !ERROR!.
    const std::string file = Translate("# Notes\nCREDIT = é…\nSCORE = a=%d\nCREDIT =\n").Encode();
    std::u16string units;
    // Units are stored low byte first: é is E9 00. The mask keeps a byte from 0x80 on from being
    // widened as a negative number.
    for (std::size_t at = 0; at + 1 < file.size(); at += 2)
        units += static_cast<char16_t>((file[at] & 0xFF) | (file[at + 1] & 0xFF) << 8);
    EXPECT_TRUE(units.starts_with(u"a=%d\0!ERROR!\0é…\0\0!ERROR!\0"s));
    // Each text ends in one zero, so this is the number of texts.
    EXPECT_EQ(std::ranges::count(units, 0), 462);
}

TEST_F(Texts, ATranslationMustMatchTheGameAndTheOriginal)
{
    const Translation original = Translate("SCORE = %d for %ls\nCREDIT = us");
    const auto check = [&](const std::string& source) {
        return CatchError([&] { Translate("CREDIT = 100%%\n" + source).CheckConversions(original); });
    };
    // Flags and width may differ, %02d for %d, but not the order of the conversions.
    EXPECT_EQ(check("SCORE = %02d, %ls\nCREDIT = more"), "");

    const std::pair<std::string, std::string> faults[] = {
        {"", "Language.txt: 'SCORE' is missing"},
        {"SCOER = x", ":2: the game has no text 'SCOER'"},
        {"SCORE = %d%ls\nSCORE = %d%ls", ":3: 'SCORE' is given too often"},
        {"SCORE = %ls for %d", ":2: has the conversions '%ls%d' in place of '%d%ls'"},
        {"SCORE = %d%ls%", ":2: has the conversions"},
        {"SCORE = %d%ls Ж", ":2: the fonts lack 'Ж'"},
        {"SCORE = %d\\n%ls", ":2: the fonts cannot draw a line break"},
        {"SCORE = %d%ls caf\xE9", ":2: is not UTF-8"},
    };
    for (const auto& [source, fault] : faults)
        EXPECT_THAT(check(source), HasSubstr(fault));
}

class Fonts : public BuilderTest
{
protected:
    Fonts()
    {
        EXPECT_THAT(Build(PlanFonts(ZW_SOURCE_DIR "/Assets")).errors, testing::IsEmpty());
        InsertDisc(GetDiscFolder());
    }
};

TEST_F(Fonts, HaveEveryCharacterKerningAndDigitsOfOneWidth)
{
    const GFX::BMFont font("DATA\\FONTS", "MENUS.FNT");
    for (const char32_t character : GetFontCharacters())
    {
        ASSERT_NE(font.GetTextureForChar(character), nullptr);
        EXPECT_EQ(font.GetCharInfo(character)->id, static_cast<int>(character));
    }
    EXPECT_LT(font.GetKerningXOffset(L'A', L'V'), 0);
    EXPECT_EQ(font.GetWidth(L"1:17"), font.GetWidth(L"0:48"));
}

TEST_F(Fonts, TheGlyphThatTheGameAdjustsIsRightAfterwards)
{
    const GFX::BMFont font("DATA\\FONTS", "ZIBBOWIBBOLARGE.FNT");
    ASSERT_NE(font.GetTextureForChar(L'ü'), nullptr);
    EXPECT_EQ(font.GetTextureForChar(L'ü')->GetHeight(), 37);
    EXPECT_EQ(font.GetTextureForChar(L'ü')->GetTextureBR().y(), 0.234375f);
    // The kerning checked below must make up for this offset of 6.
    EXPECT_EQ(font.GetCharInfo(L'ü')->xOffset, 6);

    // It stands where a plain u would.
    EXPECT_EQ(font.GetKerningXOffset(L'r', L'ü') + 6, font.GetCharInfo(L'u')->xOffset);
    EXPECT_EQ(font.GetWidth(L"übrüb"), font.GetWidth(L"ubrub"));
}
} // namespace
