/*
 * Builds small pictures from SVG sources and a manifest, then reads the results back through the
 * game's TGA reader and the console's TPL binding. The fixture writes the sources, plans and runs
 * the jobs, and gathers the faults of both stages as one text. The tests cover the expansion of
 * templates, resource lists, rebuilding after a change, tiling, block order and the places that
 * faults name.
 */
#include "Console/TPL.h"
#include "GFX/TGAImg.h"
#include "Tests/DiscBuilder/Fixtures/BuilderTest.h"
#include "Tools/DiscBuilder/Art/ArtJobs.h"
#include "Tools/DiscBuilder/Art/Image.h"
#include "Tools/DiscBuilder/Art/SvgExpander.h"

using namespace Disc;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
constexpr Texel kRed{255, 0, 0, 255};
constexpr Texel kBlue{0, 0, 255, 255};

class Art : public BuilderTest
{
protected:
    Art() { AddSource("Art/Palette.txt", "RED base=#ff0000\nBLUE base=#0000ff\n"); }

    void AddSvg(const std::string& name, int width, int height, const std::string& content)
    {
        AddSource("Art/" + name, R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
                                     R"(" height=")" + std::to_string(height) + "\">" + content + "</svg>");
    }

    /// The faults, whether planning or rendering finds them.
    std::string BuildArt(const std::string& manifest)
    {
        AddSource("Art/All.art", "folder DATA\n" + manifest);
        std::string renderingFaults;
        // A planning fault is thrown, while rendering faults come back in a list. Joining the two
        // lets a test ask for a fault without knowing its stage.
        const std::string planningFault = CatchError([&] {
            for (const std::string& error : Build(PlanArt(GetAssets())).errors)
                renderingFaults += error;
        });
        return planningFault + renderingFaults;
    }

    /// As the game's own reader sees it.
    Image ReadTga(const std::string& path) const
    {
        GFX::TGAImg tga;
        EXPECT_EQ(tga.Load(ReadHostFile(GetDiscFolder() / path)), GFX::IMGRESULT_OK) << path;
        Image image(tga.GetWidth(), tga.GetHeight());
        const int size = tga.GetBytesPerPixel();
        for (int index = 0; index < tga.GetWidth() * tga.GetHeight(); ++index)
        {
            // The bytes of a pixel are blue, green, red and, if there are four, alpha. Pixels of
            // three bytes count as opaque.
            const auto bytes = tga.GetImg().subspan(index * size, size);
            image.At(index % tga.GetWidth(), index / tga.GetWidth()) = {bytes[2], bytes[1], bytes[0],
                                                                        size == 4 ? bytes[3] : GFX::Img::kOpaque};
        }
        return image;
    }
};

TEST_F(Art, SourcesExpand)
{
    // A draw without a size falls back to 1. The name in self carries the number of the drawing,
    // so two drawings of one part get names of their own.
    AddSource("Art/Part.svg", "<svg><?default size = 1?>[${size} ${self}]</svg>");
    // Sines take degrees and results are rounded to three places: -(1 + 1) / 3 gives -0.667. A let
    // inside a loop ends with it, so the outer a is still x. Comments go before their expressions
    // are worked out, and a second include adds nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"${1 + 2 * 3 - 4 - 1} ${-(1 + 1) / 3} ${7 % 4 >= 3} ${max(2, 10 * sin(30))}", "2 -0.667 1 5"},
        {"<?for c in RED BLUE?>${c.base}<?end?>", "#ff0000#0000ff"},
        {"<?for i in 1..3?><?if i == 2?>two<?else?>${i}<?end?><?end?>", "1two3"},
        {"<?let a = x?><?for i in 1?><?let a = y?><?end?>${a}<!-- ${nothing} -->", "x"},
        {"<?draw Part.svg?><?draw Part.svg size=\"2 3\"?>", "[1 part1][2 3 part2]"},
        {"<?include Part.svg?><?include Part.svg?>", "<defs>[1 part1]</defs>"},
    };
    const Parameters palette = Parameters::LoadPalette(GetAssets() / "Art/Palette.txt");
    for (const auto& [source, expected] : cases)
    {
        AddSource("Art/Case.svg", source);
        EXPECT_EQ(SvgExpander(GetAssets() / "Art").Expand(GetAssets() / "Art/Case.svg", palette).GetText(), expected);
    }
}

TEST_F(Art, AFamilyIsListedAndFollowsItsSharedPart)
{
    const std::string manifest = "list DATA/LIST.TXT PERSISTENT\nfor c in RED BLUE\nsprite DOT_${c} Dot.svg\nend";
    AddSvg("Dot.svg", 4, 8, "<?draw Part.svg?>");
    AddSvg("Part.svg", 4, 8, R"(<rect width="4" height="2" fill="${c.base}"/>)");
    ASSERT_THAT(BuildArt(manifest), IsEmpty());
    EXPECT_THAT(ReadDiscFile("DATA/LIST.TXT"),
                testing::EndsWith("[TEXTURE]\nID DOT_BLUE\nFILENAME \"DATA\\DOT_BLUE.TGA\"\nPOOLID PERSISTENT\n"
                                  "[/TEXTURE]\n[/RESOURCELIST]\n"));
    const Image dot = ReadTga("DATA/DOT_RED.TGA");
    EXPECT_EQ(dot.At(0, 1), kRed);
    EXPECT_EQ(dot.At(0, 2), (Texel{255, 0, 0, 0})) << "the colour bleeds into the clear texel beside it";

    // Only the part changes, neither the sprite's own source nor the manifest. Row 7 was clear
    // after the first build, so blue there shows that the sprite was drawn again.
    AddSvg("Part.svg", 4, 8, R"(<rect width="4" height="8" fill="${c.base}"/>)");
    ASSERT_THAT(BuildArt(manifest), IsEmpty());
    EXPECT_EQ(ReadTga("DATA/DOT_BLUE.TGA").At(0, 7), kBlue);
}

TEST_F(Art, TilesAreNamedByColumnAndThenRow)
{
    // Tiles are at most 256 wide and high: 516 x 260 makes columns of 256, 256 and 4 and rows of
    // 256 and 4. The square at x = 512 therefore opens tile 2_0. The file setting renames the
    // files but leaves the identifiers as WIDE.
    AddSvg("Wide.svg", 516, 260, R"(<rect x="512" width="4" height="4" fill="#00f"/>)");
    ASSERT_THAT(BuildArt("list DATA/LIST.TXT DEFAULT\ntiles WIDE Wide.svg file=OTHER"), IsEmpty());
    const Image tile = ReadTga("DATA/OTHER_2_0.TGA");
    EXPECT_EQ(tile.GetWidth(), 4);
    EXPECT_EQ(tile.GetHeight(), 256);
    EXPECT_EQ(tile.At(0, 0), kBlue);
    EXPECT_THAT(ReadDiscFile("DATA/LIST.TXT"), HasSubstr("ID WIDE_2_1\nFILENAME \"DATA\\OTHER_2_1.TGA\""));
}

TEST_F(Art, TheConsoleReadsATplInBlocks)
{
    AddSvg("Icon.svg", 8, 4, R"(<rect x="4" width="4" height="4" fill="${c.base}"/>)");
    ASSERT_THAT(BuildArt("tpl icon.tpl Icon.svg c=RED\ntpl icon.tpl Icon.svg c=BLUE"), IsEmpty());
    const Bytes file = ReadHostFile(GetDiscFolder() / "DATA/ICON.TPL");
    const TPLPalette palette = TPLBind(file);
    ASSERT_EQ(palette.images.size(), 2U);
    const auto pixels = palette.images[1].pixels;
    // A block is 4 x 4 texels of two bytes, 32 bytes in all. Byte 8 starts the second row of the
    // clear left block; in plain rows it would be column 4, which is blue. Byte 32 starts the
    // right block, where 0x801F is the opaque bit and full blue in five bits.
    EXPECT_THAT((std::array{pixels[8], pixels[9], pixels[32], pixels[33]}), ElementsAre(0, 0, 0x80, 0x1F));
}

TEST_F(Art, AFaultIsNamedByItsFileAndLine)
{
    // The loop puts many lines ahead of the part once it is expanded. The expected numbers still
    // count lines in Part.svg itself, so each fault has to be traced back through the expansion.
    AddSvg("Whole.svg", 4, 4, "<?for i in 1..9?>\n<g/>\n<?end?><?draw Part.svg?>");
    const std::pair<std::string, std::string> parts[] = {
        {"\n\n<g x=\"${width}\"/>", "Part.svg:3: 'width' has no value"},
        {"\n${1 / 0}", "Part.svg:2: no finite result"},
        {"\n<?if 1?>\n", "Part.svg:2: 'if' has no 'end'"},
        {"<!--\n-->\n<?draw Lost.svg?>", "Part.svg:3: there is no source 'Lost.svg'"},
        {"<?draw Part.svg?>", "Part.svg: draws itself"},
        {"\n\n<g>\n</text>\n", "Part.svg:4: "},
    };
    for (const auto& [part, fault] : parts)
    {
        AddSvg("Part.svg", 4, 4, part);
        EXPECT_THAT(BuildArt("sprite A Whole.svg"), HasSubstr(fault));
    }

    AddSvg("Odd.svg", 6, 4, "");
    EXPECT_THAT(BuildArt("sprite A Odd.svg"), HasSubstr("All.art:2: 'A' is 6 x 4"));
    // The crop runs from x = 4 to x = 8, past the picture's width of 6.
    EXPECT_THAT(BuildArt("sprite A Odd.svg crop=4,0,4,4"), HasSubstr("the crop is not inside"));
    EXPECT_THAT(BuildArt("list L DEFAULT\nsprite A Odd.svg\nsprite A Odd.svg file=B"), HasSubstr("All.art:4: "));
}
} // namespace
