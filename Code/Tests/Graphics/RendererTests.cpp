/*
 * Draws small scenes through the renderer and reads the picture back to check where each colour
 * landed. A test registers flat-coloured textures, sets up sprites, tiles or text and renders them
 * inside Draw; FindBounds and GetPixel then look at the finished picture. Expected rectangles run
 * left, top, right, bottom with y growing upwards, so top is the larger number.
 */
#include "Engine/Core/Maths.h"
#include "Engine/Gui/GuiTextItem.h"
#include "Engine/Resources/ResourceFactory.h"
#include "Engine/Resources/ResourceManager.h"
#include "GFX/Camera.h"
#include "GFX/RenderableSpriteArray.h"
#include "Tests/Graphics/Fixtures/GraphicsTest.h"

using namespace GFX;
using RendererTest = GraphicsTest;

TEST_F(RendererTest, DrawsAFrameOfTilesSpritesAndText)
{
    // A background with two of its twelve tiles.
    AddTexture("WALL_0_0", 256, 256, COLOUR_BLUE);
    // The name ends in column and row: column 3 starts at x 768 and row 2 at y 600 - 512 = 88, so
    // this tile fills just the 32 by 88 left over at the bottom right.
    AddTexture("WALL_3_2", 32, 88, COLOUR_LIGHT_GREY);
    const auto background = ResourceFactory::GetInstance().CreateBackground("WALL", 800, 600);

    // A hand that points right from its frame, turned a quarter to point up.
    Frame pivot;
    pivot.SetLocalPosition(400, 300, 0);
    RenderableSprite hand;
    // The 50 to the right turns with the sprite, so its centre lands at (400, 350) and the picture
    // stands 10 wide and 40 high.
    hand.Initialise(pivot, AddTexture("HAND", 40, 10, COLOUR_WHITE), {50, 0});
    hand.GetSprite().SetRotationRadiansZ(kPi / 2);
    hand.GetSprite().SetColour(COLOUR_RED);

    Frame corner;
    corner.SetLocalPosition(256, 500, 0);
    RenderableSprite glass;
    glass.Initialise(corner, FindTexture("HAND"));
    // An alpha of 51 is one fifth: over blue that gives 51 green and 204 blue, over black 51 green
    // alone. The sprite straddles the tile's edge at x 256 and so shows both.
    glass.GetSprite().SetColour(0, 255, 0, 51);

    const BMFont font = LoadFont();
    GuiTextItem caption;
    caption.Initialise(&font);
    caption.SetText("AAA B");
    // Too narrow for the whole text, so the B wraps to a second line; each line is centred on x
    // 100.
    caption.SetLineWidth(40);
    caption.SetLocalPosition({100, 400, 0});

    Draw([&] {
        m_renderer.RenderBackground(*background);
        hand.Render(m_renderer);
        glass.Render(m_renderer);
        caption.Render(m_renderer);
    });

    EXPECT_EQ(FindBounds(COLOUR_BLUE), Rect<int>(0, 600, 256, 344));
    EXPECT_EQ(FindBounds(COLOUR_LIGHT_GREY), Rect<int>(768, 88, 800, 0));
    EXPECT_EQ(FindBounds(COLOUR_RED), Rect<int>(395, 370, 405, 330));
    EXPECT_EQ(FindBounds({0, 51, 204, 255}), Rect<int>(236, 505, 256, 495));
    EXPECT_EQ(FindBounds({0, 51, 0, 255}), Rect<int>(256, 505, 276, 495));
    EXPECT_EQ(FindBounds(COLOUR_WHITE), Rect<int>(85, 412, 113, 404));
    EXPECT_EQ(FindBounds(COLOUR_GREEN), Rect<int>(95, 400, 103, 392));
}

TEST_F(RendererTest, PlacesASpriteByItsJustificationAndScale)
{
    const struct
    {
        Sprite::HorizontalJustification horizontal;
        Sprite::VerticalJustification vertical;
        Rect<int> bounds;
    } kCases[] = {
        {Sprite::HJUSTIFY_LEFT, Sprite::VJUSTIFY_TOP, {100, 500, 164, 492}},
        {Sprite::HJUSTIFY_CENTRE, Sprite::VJUSTIFY_CENTRE, {68, 504, 132, 496}},
        {Sprite::HJUSTIFY_RIGHT, Sprite::VJUSTIFY_BOTTOM, {36, 508, 100, 500}},
    };
    Sprite sprite;
    sprite.SetTexture(AddTexture("BAR", 32, 16, COLOUR_RED));
    sprite.SetPosition({100, 500});
    sprite.SetScale(2.0f);
    // Replaces the vertical half of the scale set above, so it must come second: 32 by 16 becomes
    // 64 by 8.
    sprite.SetVerticalScale(0.5f);
    for (const auto& [horizontal, vertical, bounds] : kCases)
    {
        sprite.SetJustification(horizontal, vertical);
        Draw([&] { m_renderer.RenderSprite(sprite); });
        EXPECT_EQ(FindBounds(COLOUR_RED), bounds);
    }
}

TEST_F(RendererTest, TheCameraScrollsAndAFramesRotationDoesNotTurnASprite)
{
    Matrix44 turned;
    turned.SetRotationZAxis(1.0f);
    turned.SetTransform(400, 300, 0);
    Sprite sprite;
    sprite.SetTexture(AddTexture("BAR", 20, 10, COLOUR_RED));

    Camera camera;
    camera.GetFrame().SetLocalPosition(400, 400, -800);
    camera.SetWorldLookAt({400, 400, 0});
    m_renderer.SetCamera(&camera);
    // The camera looks at y 400, which puts the frame's y 300 at 100 below the middle of the
    // screen, at 200. Only the position is taken from the matrix, so the outline stays 20 by 10.
    Draw([&] { m_renderer.RenderSprite(sprite, turned); });
    EXPECT_EQ(FindBounds(COLOUR_RED), Rect<int>(390, 205, 410, 195));
}

TEST_F(RendererTest, LaterDrawingCoversEarlierWhateverTheLayers)
{
    Frame frame;
    frame.SetLocalPosition(100, 100, 0);
    RenderableSprite first, second;
    first.Initialise(frame, AddTexture("RED", 8, 8, COLOUR_RED), {}, 0);
    second.Initialise(frame, AddTexture("BLUE", 8, 8, COLOUR_BLUE), {}, 255);

    TileSet overlapping;
    // Tiles step 4 across and 6 down but are 8 by 8, so the green one in row 1 covers a corner of
    // the red one in row 0.
    overlapping.Initialise(2, 2, 4, 6);
    overlapping.SetLocalPosition({200, 200, 0});
    overlapping.SetTexture(1, 0, FindTexture("RED"));
    overlapping.SetTexture(0, 1, AddTexture("GREEN", 8, 8, COLOUR_GREEN));

    Draw([&] {
        first.Render(m_renderer);
        second.Render(m_renderer);
        m_renderer.RenderTileSet(overlapping);
    });
    EXPECT_EQ(GetPixel(100, 100), COLOUR_BLUE);
    // The red sprite lies wholly under the blue one, so the red left to find is the tile's.
    EXPECT_EQ(FindBounds(COLOUR_RED), Rect<int>(204, 200, 212, 192));
    EXPECT_EQ(GetPixel(205, 193), COLOUR_GREEN);
}

TEST_F(RendererTest, WhatIsMissingOrTerminatedDrawsNothing)
{
    Frame frame;
    frame.SetLocalPosition(100, 100, 0);
    AddTexture("PAGE1", 8, 8, COLOUR_WHITE);
    RenderableSpriteArray missingPage, beyondItsPages, terminated;
    // Only PAGE1 exists, so the run's first page is null, and the array starts out on it.
    missingPage.Initialise(frame, FindTextureRun("PAGE", 0, 1));
    beyondItsPages.Initialise(frame, FindTextures({"PAGE1"}));
    beyondItsPages.GetSpriteArray().SetTexture(1);
    terminated.Initialise(frame, FindTextures({"PAGE1"}));
    terminated.Terminate();
    terminated.Terminate();

    TileSet tiles;
    tiles.Initialise(1, 1);
    tiles.SetLocalPosition({100, 100, 0});
    tiles.SetTexture(0, 0, FindTexture("PAGE1"));
    tiles.Terminate();

    GuiTextItem withoutFont;
    withoutFont.Initialise(FindFont("NoFont"));
    withoutFont.SetText("A");

    const auto drawAll = [&] {
        for (const RenderableSprite* sprite : {&missingPage, &beyondItsPages, &terminated})
            sprite->Render(m_renderer);
        m_renderer.RenderTileSet(tiles);
        withoutFont.Render(m_renderer);
    };
    Draw(drawAll);
    EXPECT_EQ(m_host.GetCapturedBatchCount(), 0);

    // Turning to the page that exists brings the sprite back, so it was the null page that kept it
    // from being drawn.
    missingPage.GetSpriteArray().SetTexture(1);
    Draw(drawAll);
    EXPECT_EQ(FindBounds(COLOUR_WHITE), Rect<int>(96, 104, 104, 96));
}
