/*
 * Draws through the GX calls and checks the captured picture pixel by pixel, along with the host's
 * counts of textures and batches. The fixture sets up video, projection and blending; a test then
 * draws in a space of 800 by 600 and calls Show, which presents the frame and returns the picture.
 * Shading, blending and the bound texture stay as the last call left them, so the order of draws
 * matters.
 */
#include "Console/GX.h"
#include "Tests/Support/ConsoleTest.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
using Console::Image;

constexpr GXColour kBlack{0, 0, 0};
constexpr GXColour kWhite{255, 255, 255};
constexpr GXColour kRed{255, 0, 0};
constexpr GXColour kBlue{0, 0, 255};

/// An opaque RGBA8 texture, tiled by hand.
GXTexObj MakeTexture(int width, int height, const std::function<GXColour(int, int)>& paint)
{
    std::vector<std::uint8_t> bytes(GXGetTextureBytes(width, height, GX_TEXTURE_RGBA8));
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Tiles are 4 by 4 pixels and 64 bytes: 32 of alpha and red pairs, then 32 of green
            // and blue. At a width of 37 there are 10 tiles to a row, so pixel (5, 6) is in tile
            // 11, at 11 × 64 + 9 × 2 = 722, with its green at 754.
            const int at = (y / 4 * ((width + 3) / 4) + x / 4) * 64 + (y % 4 * 4 + x % 4) * 2;
            const GXColour colour = paint(x, y);
            bytes[at] = colour.a;
            bytes[at + 1] = colour.r;
            bytes[at + 32] = colour.g;
            bytes[at + 33] = colour.b;
        }
    }
    GXTexObj texture;
    GXInitTexObj(texture, std::move(bytes), width, height, GX_TEXTURE_RGBA8);
    return texture;
}

GXTexObj MakePlainTexture(GXColour colour)
{
    return MakeTexture(4, 4, [=](int, int) { return colour; });
}

void DrawQuad(float left, float top, float width, float height, GXColour colour = kWhite)
{
    GXBegin(GX_QUADS, 4);
    GXVertex(left, top, colour, 0.0f, 0.0f);
    GXVertex(left + width, top, colour, 1.0f, 0.0f);
    GXVertex(left + width, top + height, colour, 1.0f, 1.0f);
    GXVertex(left, top + height, colour, 0.0f, 1.0f);
    GXEnd();
}

// Leaves modulate shading and this texture in force for later quads.
void DrawTexture(const GXTexObj& texture, float left, float top, float width, float height)
{
    GXSetShading(GX_SHADE_MODULATE);
    GXBindTexture(texture);
    DrawQuad(left, top, width, height);
}

/// Draws in the picture's pixels, by way of a frame of another size as the game does.
class GraphicsPipe : public ConsoleTest
{
protected:
    GraphicsPipe()
    {
        VIInit();
        VIConfigure(GXPal528IntDf);
        VISetBlack(false);
        GXInit(m_fifo);
        GXSetViewport(0.0f, 0.0f, 640.0f, 528.0f);
        GXSetProjection(MTXOrthographic(0.0f, 600.0f, 0.0f, 800.0f));
        GXSetBlendMode(GX_BLEND_ALPHA);
        // A capture has to be asked for before its frame is shown; Show asks again for the one
        // after.
        m_host.CaptureNextFrame();
    }

    // The copy ends the drawing, and the flush lets the new buffer take effect at the retrace that
    // is then awaited.
    const Image& Show()
    {
        GXCopyFrame(m_buffer);
        VISetNextFrameBuffer(m_buffer);
        VIFlush();
        VIWaitForRetrace();
        m_host.CaptureNextFrame();
        return m_host.GetCapturedFrame();
    }

    std::vector<std::byte> m_fifo{4096};
    VIFrameBuffer m_buffer;
};
} // namespace

TEST_F(GraphicsPipe, ShowsArtPixelForPixelAnywhereOnThePicture)
{
    // No two pixels have the same green and blue, so a shift by a single pixel shows. The largest
    // values, 36 × 7 = 252 and 21 × 11 = 231, still fit a byte.
    const auto paint = [](int x, int y) {
        return GXColour{static_cast<std::uint8_t>((x + y) % 2 * 255), static_cast<std::uint8_t>(x * 7),
                        static_cast<std::uint8_t>(y * 11)};
    };
    constexpr int kWidth = 37;
    constexpr int kHeight = 22;
    const GXTexObj texture = MakeTexture(kWidth, kHeight, paint);
    // The last place ends at 799 and 599, which leaves the one-pixel margin that the loops below
    // also read.
    constexpr std::pair<int, int> kPlaces[] = {{1, 1}, {333, 217}, {762, 577}};
    for (const auto& [left, top] : kPlaces)
        DrawTexture(texture, left, top, kWidth, kHeight);

    const Image& frame = Show();
    for (const auto& [left, top] : kPlaces)
    {
        for (int y = -1; y <= kHeight; ++y)
        {
            for (int x = -1; x <= kWidth; ++x)
            {
                const bool inside = x >= 0 && x < kWidth && y >= 0 && y < kHeight;
                ASSERT_EQ(frame.At(left + x, top + y), inside ? paint(x, y) : kBlack) << left + x << ", " << top + y;
            }
        }
    }
}

TEST_F(GraphicsPipe, TrianglesThatShareAnEdgeBlendEachPixelOnce)
{
    constexpr GXColour kHalfRed{255, 0, 0, 128};
    GXSetCopyClear(kBlue);
    // The edges and the diagonals pass exactly through pixel centres.
    GXBegin(GX_TRIANGLE_STRIP, 6);
    // Six vertices make four triangles, together 40 by 20 pixels. Half red over blue gives (128,
    // 0, 127); a pixel blended twice or missed along a shared edge would upset the exact counts.
    for (const float x : {10.5f, 30.5f, 50.5f})
    {
        GXVertex(x, 10.5f, kHalfRed);
        GXVertex(x, 30.5f, kHalfRed);
    }
    GXEnd();

    const Image& frame = Show();
    EXPECT_EQ(std::ranges::count(frame.pixels, GXColour{128, 0, 127}), 40 * 20);
    EXPECT_EQ(std::ranges::count(frame.pixels, kBlue), 800 * 600 - 40 * 20);
}

TEST_F(GraphicsPipe, ShadesFiltersAndBlends)
{
    GXSetCopyClear({10, 20, 200});
    const GXTexObj texture = MakePlainTexture({200, 100, 100, 0});
    GXBindTexture(texture);
    GXSetBlendMode(GX_BLEND_NONE);
    GXSetShading(GX_SHADE_MODULATE);
    // With blending off the alpha of 0 is ignored, and modulating gives 100 × 51 / 255 = 20 for
    // green.
    DrawQuad(0, 0, 4, 4, {255, 51, 0});
    GXSetShading(GX_SHADE_TEXTURE);
    // Texture shading must ignore the red of the vertices.
    DrawQuad(10, 0, 4, 4, kRed);
    GXSetBlendMode(GX_BLEND_ADD);
    // Adds to the clear colour and stops at the top: 200 + 100 becomes 255. The alpha blend after
    // it leaves the background, as the texture's alpha is 0.
    DrawQuad(20, 0, 4, 4);
    GXSetBlendMode(GX_BLEND_ALPHA);
    DrawQuad(30, 0, 4, 4);
    // Two texels stretched over four pixels: the pixel centres fall at 0.25, 0.75, 1.25 and 1.75
    // texels, so white weighs 0, 1/4, 3/4 and 1.
    DrawTexture(MakeTexture(2, 1, [](int x, int) { return x == 0 ? kBlack : kWhite; }), 40, 0, 4, 4);

    const Image& frame = Show();
    EXPECT_EQ(frame.At(1, 1), (GXColour{200, 20, 0}));
    EXPECT_EQ(frame.At(11, 1), (GXColour{200, 100, 100}));
    EXPECT_EQ(frame.At(21, 1), (GXColour{210, 120, 255}));
    EXPECT_EQ(frame.At(31, 1), (GXColour{10, 20, 200}));
    for (int x = 40; const int level : {0, 64, 191, 255})
        EXPECT_EQ(frame.At(x++, 1).r, level);
}

TEST_F(GraphicsPipe, DecodesSixteenBitAndPalettedTextures)
{
    std::vector<std::uint8_t> words(32);
    // Words are stored high byte first. With its top bit set 0xFC00 has five bits to a colour;
    // 0x400F has it clear, so three bits of alpha and four to a colour follow: 255 × 4/7 = 146
    // over black.
    words[0] = 0xFC; // Opaque red.
    words[2] = 0x40; // Blue at 4/7 alpha.
    words[3] = 0x0F;
    GXTexObj direct;
    GXInitTexObj(direct, words, 4, 4, GX_TEXTURE_RGB5A3);

    std::vector<std::uint8_t> indices(64);
    // Blocks are 8 by 4 indices, so this is pixel (8 + 2, 1), looked up at 110 below.
    indices[32 + 8 + 2] = 7; // The second block's second row.
    GXTexObj paletted;
    GXInitTexObjCI(paletted, indices, 16, 4);
    std::array<std::uint16_t, kGXPaletteSize> entries{};
    // All green as RGB565. As RGB5A3 its alpha is 0, so the black background remains.
    entries[7] = 0x07E0;

    constexpr std::pair<EGXPaletteFormat, GXColour> kReadings[] = {{GX_PALETTE_RGB565, {0, 255, 0}},
                                                                   {GX_PALETTE_RGB5A3, kBlack}};
    // The textures stay the same while the palette changes, so the second pass fails if the first
    // one's colours are reused.
    for (const auto& [format, expected] : kReadings)
    {
        GXTlutObj palette;
        GXInitTlutObj(palette, entries, format);
        GXLoadTlut(palette);
        DrawTexture(direct, 0, 0, 4, 4);
        DrawTexture(paletted, 100, 0, 16, 4);
        const Image& frame = Show();
        EXPECT_EQ(frame.At(0, 0), kRed);
        EXPECT_EQ(frame.At(1, 0), (GXColour{0, 0, 146}));
        EXPECT_EQ(frame.At(110, 1), expected);
    }
}

TEST_F(GraphicsPipe, UploadsATextureOnceAndBatchesItsDraws)
{
    const GXTexObj red = MakePlainTexture(kRed);
    const GXTexObj blue = MakePlainTexture(kBlue);
    for (int frame = 0; frame < 3; ++frame)
    {
        // The braces hold copies of the two textures, and copies must not be uploaded again.
        // Neighbours with the same texture join up: three reds, two blues and one red are 3
        // batches.
        for (const GXTexObj& texture : {red, red, red, blue, blue, red})
            DrawTexture(texture, 0, 0, 4, 4);
        Show();
    }
    EXPECT_EQ(m_host.GetTextureUploadCount(), 2);
    EXPECT_EQ(m_host.GetCapturedBatchCount(), 3);
}

TEST_F(GraphicsPipe, ATextureLastsOutItsFrameAndIsNeverTakenForTheNext)
{
    for (const GXColour colour : {kRed, kBlue, kWhite})
    {
        // The texture is destroyed at the end of this statement, before the frame is shown, so the
        // pending draw must still have its pixels.
        DrawTexture(MakePlainTexture(colour), 0, 0, 4, 4);
        EXPECT_EQ(Show().At(0, 0), colour);
        EXPECT_EQ(m_host.GetLiveTextureCount(), 0);
    }
    DrawQuad(0, 0, 4, 4);
    EXPECT_EQ(Show().At(0, 0), kBlack) << "the texture that is still bound has gone";
}

TEST_F(GraphicsPipe, ClipsWhatOverhangsAndDropsWhatIsNotANumber)
{
    // Blue covers the whole picture first, so any part of the two later red quads that got drawn
    // would lower the count.
    DrawQuad(-5000, -5000, 10000, 10000, kBlue);
    DrawQuad(NAN, 0, 10, 10, kRed);
    DrawQuad(0, 0, 1e30f, INFINITY, kRed);
    EXPECT_EQ(std::ranges::count(Show().pixels, kBlue), 800 * 600);
}
