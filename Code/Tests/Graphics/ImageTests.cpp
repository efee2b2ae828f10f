/*
 * Tests the TGA and BMP readers and the textures made from their images. The reader tests compare
 * decoded bytes, with the top row first, and the reasons for refusing a file. The damage tests cut
 * files short and overwrite single bytes, and require a consistent image whether or not the file
 * was accepted. The texture tests draw the result and read it back from the screen, so they cover
 * the conversion to a texture as well.
 */
#include "Engine/Resources/ResourceFactory.h"
#include "GFX/BMPImg.h"
#include "GFX/TGAImg.h"
#include "Tests/Graphics/Fixtures/GraphicsTest.h"

#include <gmock/gmock.h>

using namespace GFX;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{
// The packets are two literals (0, 1), a run of two 2s that crosses into the next row, and a run
// of 128 that is cut at the end of the image. Index 9 has no entry in the colour map.
const TgaFile kPalettedRunLengthTga{.imageType = 9,
                                    .width = 3,
                                    .height = 2,
                                    .pixelBits = 8,
                                    .descriptor = 0,
                                    .entryBits = 24,
                                    .colourMap = {255, 0, 0, 255, 0, 255, 1, 2, 3},
                                    .data = {0x01, 0, 1, 0x81, 2, 0xFF, 9}};

// Rows go from the bottom up. The run of 8s fills the end of the second row and the start of the
// third. The move goes 2 right and 1 up to the last pixel of the top row, so only one of the 200
// nines fits.
const BmpFile kRunLengthBmp{.width = 4,
                            .height = 4,
                            .pixelBits = 8,
                            .compression = 1,
                            .table = {1, 2, 3, 0, 4, 5, 6, 0},
                            .data = {
                                4, 1, 0, 0,              // a full row and its end mark
                                0, 3, 5, 6, 7,   0,      // three literals and their padding
                                2, 8,                    // a run that goes on in the next row
                                0, 2, 2, 1, 200, 9, 0, 1 // a move, and a run far beyond the image
                            }};

// A row of one 24-bit pixel takes 3 bytes and is padded to 4; the padding must not reach the
// image.
const BmpFile kPaddedBmp{.width = 1, .height = 2, .data = {1, 2, 3, 0, 4, 5, 6, 0}};

/// Whatever a reader makes of a file, the image must be whole and fit to become a texture.
template <typename Reader>
void ExpectSoundImage(const Bytes& file)
{
    Reader image;
    const bool loaded = image.Load(file) == IMGRESULT_OK;
    EXPECT_EQ(loaded, image.GetEncoding() != IMGENC_NONE);
    // Holds for a refused file too, where the size has to agree with whatever width and height the
    // image reports.
    EXPECT_EQ(std::ssize(image.GetImg()), image.GetWidth() * image.GetHeight() * image.GetBytesPerPixel());
    // Made even from a refused image. The result is not looked at, as the call only has to get
    // through.
    ResourceFactory::GetInstance().CreateTexture(image);
}

template <typename Reader>
void DamageEveryByte(const Bytes& file)
{
    for (std::size_t i = 0; i < file.size(); ++i)
    {
        // Adds the index of the damaged byte to failure messages, including those from inside
        // ExpectSoundImage.
        SCOPED_TRACE(i);
        // Keeps the first i bytes, so the lengths run from an empty file to one byte short of the
        // whole.
        ExpectSoundImage<Reader>(Bytes(file.begin(), file.begin() + i));
        for (const std::uint8_t value : {0x00, 0x01, 0x02, 0x0A, 0x10, 0x20, 0x7F, 0x80, 0xFF})
        {
            Bytes damaged = file;
            damaged[i] = value;
            ExpectSoundImage<Reader>(damaged);
        }
    }
}

class TextureTest : public GraphicsTest
{
protected:
    /// Draws the texture with its top-left pixel at (100, 99).
    void Show(const Texture& texture)
    {
        Sprite sprite;
        sprite.SetTexture(&texture);
        sprite.SetJustification(Sprite::HJUSTIFY_LEFT, Sprite::VJUSTIFY_TOP);
        // With left and top justification this is the corner of the sprite, so the top row of
        // pixels lies just below it, at y = 99.
        sprite.SetPosition({100, 100});
        Draw([&] { m_renderer.RenderSprite(sprite); });
    }

    // Counts x to the right and y downwards from the top-left texel, as images do, while the
    // screen's y goes up.
    Colour GetTexel(int x, int y) const { return GetPixel(100 + x, 99 - y); }
};
} // namespace

TEST(TgaImage, PutsTheTopRowFirstAndSwapsOnlyWhenAsked)
{
    TgaFile file{.width = 1, .height = 2, .data = {1, 2, 3, 4, 5, 6, 7, 8}};
    TGAImg image;
    ASSERT_EQ(image.Load(file.Write()), IMGRESULT_OK);
    EXPECT_EQ(image.GetEncoding(), IMGENC_RGBA32);
    EXPECT_THAT(image.GetImg(), ElementsAreArray(file.data));

    // This descriptor marks the rows as running from the bottom up, so the second pixel comes
    // first. The flag given to the reader swaps the first and third bytes of each pixel: 5, 6, 7,
    // 8 becomes 7, 6, 5, 8.
    file.descriptor = 8;
    TGAImg swapped(true);
    ASSERT_EQ(swapped.Load(file.Write()), IMGRESULT_OK);
    EXPECT_THAT(swapped.GetImg(), ElementsAre(7, 6, 5, 8, 3, 2, 1, 4));
}

TEST(TgaImage, DecodesRunsAndPalettes)
{
    TGAImg image;
    ASSERT_EQ(image.Load(kPalettedRunLengthTga.Write()), IMGRESULT_OK);
    // The file's bottom row is 0, 1, 2 and its top row 2, 9, 9; the image puts the top one first.
    EXPECT_THAT(image.GetImg(), ElementsAre(2, 9, 9, 0, 1, 2));
    // Magenta gets an alpha of 0, and an entry that the file does not give is opaque black.
    EXPECT_THAT(image.GetPalette().first(4), ElementsAre(ElementsAre(255, 0, 0, 255), ElementsAre(255, 0, 255, 0),
                                                         ElementsAre(1, 2, 3, 255), ElementsAre(0, 0, 0, 255)));

    const TgaFile trueColour{
        .imageType = 10, .width = 3, .height = 1, .pixelBits = 24, .data = {0x81, 1, 2, 3, 0, 4, 5, 6}};
    // Loads into the same reader, so the new image has to replace the paletted one. 0x81 repeats a
    // pixel twice, and 0 is followed by a single literal.
    ASSERT_EQ(image.Load(trueColour.Write()), IMGRESULT_OK);
    EXPECT_THAT(image.GetImg(), ElementsAre(1, 2, 3, 1, 2, 3, 4, 5, 6));
}

TEST(TgaImage, SaysWhyItRefusesAFile)
{
    // Enough for one 32-bit pixel, so the "short" case with two pixels lacks half its data.
    const Bytes pixel(4);
    const struct
    {
        const char* fault;
        TgaFile file;
        EImgResult result;
    } kCases[] = {
        {"short", {.width = 2, .height = 1, .data = pixel}, IMGRESULT_BADSIZE},
        {"no width", {.width = 0, .height = 1, .data = pixel}, IMGRESULT_BADSIZE},
        {"no palette", {.imageType = 1, .width = 1, .height = 1, .pixelBits = 8, .data = pixel}, IMGRESULT_BADSIZE},
        {"runs end early", {.imageType = 10, .width = 2, .height = 1, .data = {0x80, 1, 2, 3, 4}}, IMGRESULT_BADSIZE},
        {"huge and empty", {.imageType = 10, .width = 32767, .height = 32767, .data = pixel}, IMGRESULT_BADSIZE},
        {"too wide", {.imageType = 10, .width = 5000, .height = 1, .data = Bytes(200, 0xFF)}, IMGRESULT_NOMEMORY},
        {"grey", {.imageType = 3, .width = 1, .height = 1, .pixelBits = 8, .data = pixel}, IMGRESULT_UNSUPPORTED},
        {"16 bits", {.width = 1, .height = 1, .pixelBits = 16, .data = pixel}, IMGRESULT_UNSUPPORTED},
        {"descriptor", {.width = 1, .height = 1, .descriptor = 0x28, .data = pixel}, IMGRESULT_UNSUPPORTED},
    };
    // The "too wide" file does have enough data: 200 bytes are 40 runs of 128, or 5120 pixels for
    // a width of 5000. It is refused for its size, whereas "huge and empty" is refused for lacking
    // data.
    for (const auto& [fault, file, result] : kCases)
        EXPECT_EQ(TGAImg().Load(file.Write()), result) << fault;
    EXPECT_EQ(TGAImg().Load(Bytes()), IMGRESULT_NODATA);
}

TEST(BmpImage, DecodesPlainAndRunLengthRows)
{
    BMPImg image;
    ASSERT_EQ(image.Load(kPaddedBmp.Write()), IMGRESULT_OK);
    // The file begins with the bottom row, so its second pixel comes out first.
    EXPECT_THAT(image.GetImg(), ElementsAre(4, 5, 6, 1, 2, 3));

    ASSERT_EQ(image.Load(kRunLengthBmp.Write()), IMGRESULT_OK);
    EXPECT_THAT(image.GetImg(), ElementsAre(0, 0, 0, 9, 8, 0, 0, 0, 5, 6, 7, 8, 1, 1, 1, 1));
    // The fourth byte of the entry is 0 in the file, yet the colour comes out opaque.
    EXPECT_THAT(image.GetPalette()[1], ElementsAre(4, 5, 6, 255));

    // The last row has only 2 of the 3 bytes of its pixel.
    const BmpFile cutShort{.width = 1, .height = 2, .data = {1, 2, 3, 0, 4, 5}};
    EXPECT_EQ(image.Load(cutShort.Write()), IMGRESULT_UNSUPPORTED);
}

TEST(DamagedImage, IsRefusedOrReadWithinBounds)
{
    DamageEveryByte<TGAImg>(MakePlainTga(3, 2, COLOUR_RED).Write());
    DamageEveryByte<TGAImg>(kPalettedRunLengthTga.Write());
    DamageEveryByte<BMPImg>(kPaddedBmp.Write());
    DamageEveryByte<BMPImg>(kRunLengthBmp.Write());
}

TEST_F(TextureTest, KeepsEveryPixelOfAnImageThatIsNotWholeBlocks)
{
    // Neither 11 nor 6 is a multiple of 4, so the last column and row of blocks are only partly
    // filled.
    constexpr int kWidth = 11;
    constexpr int kHeight = 6;
    std::vector<Colour> pixels;
    TgaFile paletted{.imageType = 1, .width = kWidth, .height = kHeight, .pixelBits = 8, .entryBits = 24};
    // Entries hold blue first, so these three are red, green and blue, as in the palette below.
    paletted.colourMap = {0, 0, 255, 0, 255, 0, 255, 0, 0};
    const std::array palette{COLOUR_RED, COLOUR_GREEN, COLOUR_BLUE};
    for (int i = 0; i < kWidth * kHeight; ++i)
    {
        // i goes up to 65 and 3 * i to 195, so nothing overflows a byte and no two pixels are
        // alike. A misplaced pixel therefore shows.
        pixels.emplace_back(i, 2 * i, 3 * i, 255);
        // Gives an irregular pattern of the indices 0 to 2, so that swapped or shifted pixels are
        // unlikely to match.
        paletted.data.push_back(i * i / 7 % 3);
    }

    // The temporary texture lives until the end of the statement, so it is still there while Show
    // draws it.
    Show(*MakeTexture(MakeTga(kWidth, pixels)));
    for (int i = 0; i < kWidth * kHeight; ++i)
        EXPECT_EQ(GetTexel(i % kWidth, i / kWidth), pixels[i]) << i;

    Show(*MakeTexture(paletted));
    for (int i = 0; i < kWidth * kHeight; ++i)
        EXPECT_EQ(GetTexel(i % kWidth, i / kWidth), palette[paletted.data[i]]) << i;
}

TEST_F(TextureTest, DrawsEveryKindOfBmpPixelInItsColour)
{
    // Masks are stored low byte first: 0xF800 puts red in the top 5 of 16 bits, and 0x7C00 one bit
    // lower. Yellow is therefore 0xFFE0 with the first and 0x7FE0 with the second.
    const Bytes masks565{0x00, 0xF8, 0, 0};
    const Bytes masks555{0x00, 0x7C, 0, 0};
    // The 32-bit file with compression 3 has its colour in the last three bytes, so the 77 in
    // front must not show.
    const BmpFile kYellowPixels[] = {
        {1, 1, 16, 0, {}, {0xE0, 0x7F}},       {1, 1, 16, 3, masks555, {0xE0, 0x7F}},
        {1, 1, 16, 3, masks565, {0xE0, 0xFF}}, {1, 1, 24, 0, {}, {0, 255, 255}},
        {1, 1, 32, 0, {}, {0, 255, 255, 255}}, {1, 1, 32, 3, Bytes(4), {77, 0, 255, 255}},
        {1, 1, 8, 0, {0, 255, 255, 0}, {0}},
    };
    for (const BmpFile& file : kYellowPixels)
    {
        BMPImg image;
        ASSERT_EQ(image.Load(file.Write()), IMGRESULT_OK);
        Show(*ResourceFactory::GetInstance().CreateTexture(image));
        EXPECT_EQ(GetTexel(0, 0), Colour(255, 255, 0, 255)) << "encoding " << image.GetEncoding();
    }
}

TEST_F(TextureTest, MagentaInAPaletteIsTransparentAndCostsColourDepth)
{
    // Makes a transparent texel show up as blue instead of the usual black.
    m_device.SetDeviceClearColour(0, 0, 255);
    TgaFile file{.imageType = 1, .width = 2, .height = 1, .pixelBits = 8, .entryBits = 24, .data = {0, 1}};

    file.colourMap = {0, 0x0C, 0, 0, 0, 255};
    Show(*MakeTexture(file));
    // Without magenta in the palette, a faint green of 12 comes through exactly.
    EXPECT_EQ(GetTexel(0, 0), Colour(0, 0x0C, 0, 255));

    file.colourMap = {0, 0x0C, 0, 255, 0, 255};
    Show(*MakeTexture(file));
    // With magenta present the colours have fewer bits, and a green of 12 is lost.
    EXPECT_EQ(GetTexel(0, 0), COLOUR_BLACK);
    EXPECT_EQ(GetTexel(1, 0), COLOUR_BLUE);
}

TEST_F(TextureTest, ASubTextureKeepsItsParentsPixelsUntilItIsTerminated)
{
    const int texturesBefore = m_host.GetLiveTextureCount();
    auto page = MakeTexture(MakeTga(2, {COLOUR_WHITE, COLOUR_RED, COLOUR_GREEN, COLOUR_BLUE}));
    // Takes the right-hand column of the page, red above blue.
    const auto glyph = ResourceFactory::GetInstance().CreateTexture(1, 0, 1, 2, *page);
    // The page goes before the glyph is drawn, so the glyph has to keep the shared pixels alive by
    // itself.
    page.reset();

    Show(*glyph);
    EXPECT_EQ(FindBounds(COLOUR_RED), Rect<int>(100, 100, 101, 99));
    EXPECT_EQ(FindBounds(COLOUR_BLUE), Rect<int>(100, 99, 101, 98));

    glyph->Terminate();
    // A second call must change nothing; the count below would show pixels released twice or not
    // at all.
    glyph->Terminate();
    Show(*glyph);
    EXPECT_EQ(GetTexel(0, 0), COLOUR_BLACK);
    EXPECT_EQ(m_host.GetLiveTextureCount(), texturesBefore);
}
