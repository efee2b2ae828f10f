/*
 * Tests how a bitmap font measures, wraps, justifies and draws text, and what it does with damaged
 * files. The font from LoadFont has letters 10 wide, spaces 4 wide and two pages of different
 * colours, so the bounds of white and of green show where glyphs from each page landed. Damaged
 * descriptions have to leave an empty font, while a bad page costs only the glyphs on it.
 */
#include "Tests/Graphics/Fixtures/GraphicsTest.h"

#include <gmock/gmock.h>

using GFX::BMFont;
using testing::ElementsAre;
using testing::HasSubstr;
using FontTest = GraphicsTest;

TEST_F(FontTest, MeasuresWithUnscaledKerningAndStandsInForMissingCharacters)
{
    const BMFont font = LoadFont();
    EXPECT_EQ(font.GetWidth(L"AV", 1.0f), 18.0f);
    // A and V are 10 each with a kerning of -2, which makes 18 at scale 1 but 2 * 20 - 2 = 38 at
    // scale 2.
    EXPECT_EQ(font.GetWidth(L"AV", 2.0f), 38.0f);
    EXPECT_EQ(font.GetWidth(L"VA A", 1.0f), 34.0f);
    EXPECT_EQ(font.GetWidth(L"!\n\u20AC", 1.0f), 21.0f);
    EXPECT_EQ(font.GetWidth(L"", 1.0f), 0.0f);
    EXPECT_EQ(font.GetHeight(L"V?"), 7.0f);
    EXPECT_EQ(font.GetHeight(L""), 0.0f);

    // A block's offset scales the kerning along with the rest.
    const auto offset = [&](BMFont::HorizontalJustification horizontal, BMFont::VerticalJustification vertical) {
        return font.GetTopLeftOffset(L"AV", 2.0f, 0.5f, horizontal, vertical, 3);
    };
    EXPECT_EQ(offset(BMFont::HJUSTIFY_LEFT, BMFont::VJUSTIFY_TOP), Vec2(0, 0));
    // The width is 2 * 18 = 36 here, so centring moves the text by -18. Three lines at half height
    // are 18 tall, and half of that is 9.
    EXPECT_EQ(offset(BMFont::HJUSTIFY_CENTRE, BMFont::VJUSTIFY_CENTRE), Vec2(-18, 9));
    EXPECT_EQ(offset(BMFont::HJUSTIFY_RIGHT, BMFont::VJUSTIFY_BOTTOM), Vec2(-36, 18));
    EXPECT_EQ(offset(BMFont::HJUSTIFY_LEFT, BMFont::VJUSTIFY_BASELINE), Vec2(0, 13.5f));
}

TEST_F(FontTest, WrapsAtSpacesOnly)
{
    // Letters are 10 wide and spaces 4.
    const struct
    {
        std::wstring_view text;
        float width;
        // Where each next line would start, just past the space; the last entry is the length plus
        // 1. "AA AA" needs 44, so a width of 43 gives 3 and 6.
        std::vector<std::size_t> breaks;
    } kCases[] = {
        {L"", 10, {1}},
        {L"AA AA", 44, {6}},
        {L"AA AA", 43, {3, 6}},
        {L"AAAAA A A", 30, {6, 10}},
        {L"AAAAA", 30, {6}},
        {L"AA    AA", 45, {6, 9}},
        {L"AA A A", 20, {3, 5, 7}},
        // The space that a line broke at still counts against the next line.
        {L"AA AA AA", 47, {6, 9}},
        {L"AA AA AA AA", 47, {6, 9, 12}},
    };
    const BMFont font = LoadFont();
    for (const auto& [text, width, expected] : kCases)
    {
        std::vector<std::size_t> breaks(BMFont::kMaxLines);
        // SplitLines fills the full-size buffer and returns how many entries it used; the resize
        // then drops the rest.
        breaks.resize(font.SplitLines(text, 1.0f, width, breaks));
        EXPECT_EQ(breaks, expected) << testing::PrintToString(std::wstring(text)) << " in " << width;
    }
    // The width is compared after scaling: 44 * 0.5 = 22 just fits.
    EXPECT_EQ(font.GetNumLines(L"AA AA", 0.5f, 22), 1);
}

TEST_F(FontTest, DrawsGlyphsByTheirOffsetsKerningAndScale)
{
    FontFile file;
    file.chars[2].page = 1; // 'V' in green
    const BMFont font = LoadFont(file);
    const BMFont::Style style{
        .scaleX = 2.0f, .scaleY = 3.0f, .horizontal = BMFont::HJUSTIFY_RIGHT, .vertical = BMFont::VJUSTIFY_BASELINE};
    Draw([&] { font.Render({136, 100}, L"AV", m_renderer, style); });
    // The text is 36 wide and ends at 136, so A starts at 100. V follows 20 - 4 = 16 later, and
    // its own offset adds 2.
    EXPECT_EQ(FindBounds(COLOUR_WHITE), Rect<int>(100, 127, 116, 103));
    EXPECT_EQ(FindBounds(COLOUR_GREEN), Rect<int>(118, 118, 130, 103));
}

TEST_F(FontTest, LimitsTheLinesAndTheirLength)
{
    const BMFont font = LoadFont();
    std::wstring words;
    for (int i = 0; i < 400; ++i)
        words += L"AA ";
    // No two words fit into 15, so without a limit 400 words would make 400 lines.
    EXPECT_EQ(font.GetNumLines(words, 1.0f, 15), 128);

    const BMFont::Style style{.horizontal = BMFont::HJUSTIFY_LEFT, .vertical = BMFont::VJUSTIFY_TOP, .wrapWidth = 15};
    Draw([&] {
        // There is no space to break at, so the 510 A's take up 5100 and the first B lands at x =
        // 100. The second would start at 110, but the line is cut before it.
        font.Render({-5000, 100}, std::wstring(510, L'A') + L"BB", m_renderer, style);
        font.Render({300, 300}, L"AA            AA      ", m_renderer, style);
    });
    EXPECT_EQ(FindBounds(COLOUR_GREEN), Rect<int>(100, 100, 108, 92));
}

TEST_F(FontTest, AFontWithoutAStandInSkipsMissingCharacters)
{
    FontFile file;
    file.chars.pop_back();
    const BMFont font = LoadFont(file);
    EXPECT_EQ(font.FindCharID(L'?'), -1);
    // 20 rather than 18, as A and V are not kerned across the skipped character.
    EXPECT_EQ(font.GetWidth(L"A?V"), 20.0f);
}

TEST_F(FontTest, ABadPageLosesOnlyItsOwnGlyphs)
{
    AddDiscFile("FONTS\\SMALL.TGA", MakePlainTga(4, 4, COLOUR_RED).Write());
    for (const char* page : {"MISSING.TGA", "SMALL.TGA"})
    {
        FontFile file;
        file.pages[0] = page;
        const BMFont font = LoadFont(file);
        Draw([&] { font.Render({110, 94}, L"AB", m_renderer, {}); });
        // A is not drawn but keeps its width, so B stays at 110.
        EXPECT_EQ(FindBounds(COLOUR_GREEN), Rect<int>(110, 100, 118, 92)) << page;
        EXPECT_EQ(font.GetTextureForChar(L'A'), nullptr) << page;
    }
    EXPECT_THAT(m_host.GetReports(), ElementsAre(HasSubstr("MISSING.TGA"), HasSubstr("SMALL.TGA")));
}

TEST_F(FontTest, ADamagedDescriptionGivesAnEmptyFontAndIsReportedOnce)
{
    FontFile offItsPage;
    offItsPage.chars[1].x = FontFile::kPageWidth - 1;
    FontFile noSuchPage;
    noSuchPage.chars[1].page = 2;
    for (const FontFile& file : {offItsPage, noSuchPage})
        EXPECT_EQ(LoadFont(file).GetWidth(L"A V#"), 0.0f);
    // Both descriptions have the same name on the disc, and two failed loads of it make one
    // report.
    EXPECT_THAT(m_host.GetReports(), ElementsAre(HasSubstr("TEST.FNT")));

    BMFont font = LoadFont();
    Bytes otherVersion = FontFile().Write();
    otherVersion[3] = 3;
    // A failed Initialise must also empty the font that was loaded before.
    EXPECT_FALSE(font.Initialise("FONTS", otherVersion));
    EXPECT_EQ(font.FindCharID(L'A'), -1);
}

TEST_F(FontTest, NoDamageMakesItReadOutOfBounds)
{
    AddFontPages();
    const Bytes good = FontFile().Write();
    const auto use = [&](const Bytes& file) {
        BMFont font;
        if (!font.Initialise("FONTS", file))
        {
            // A refused font must hold no characters. It is still drawn below, since that has to
            // work too.
            EXPECT_EQ(font.GetWidth(L"AV B#?"), 0.0f);
        }
        font.Render({400, 300}, L"AV B#? A", m_renderer, {.wrapWidth = 20});
    };

    for (std::size_t i = 0; i < good.size(); ++i)
    {
        use(Bytes(good.begin(), good.begin() + i));
        for (const std::uint8_t value : {0x00, 0x03, 0x04, 0x80, 0xFF})
        {
            Bytes damaged = good;
            damaged[i] = value;
            use(damaged);
        }
    }
}
