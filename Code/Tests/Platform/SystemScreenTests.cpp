/*
 * Checks what the system messages and the strap screen put on the display, by capturing frames
 * from the fake console and looking at their pixels. The message tests measure where the lines
 * begin and end. The strap screen blocks until it is over, so its tests act from a callback on
 * each retrace, which also counts the frames. Pictures have to be on the disc, and language and
 * buttons set, before the screen is run.
 */
#include "Console/OSFont.h"
#include "Engine/Platform/ROMFont_WII.h"
#include "Engine/Platform/StrapScreen_WII.h"
#include "Tests/Platform/Fixtures/PlatformTest.h"
#include "Tests/Support/GraphicsFiles.h"

namespace
{
constexpr GXColour kBlack{0, 0, 0};

/// The first and last column with anything in it, between two rows.
std::pair<int, int> FindInk(const Console::Image& frame, int top, int bottom)
{
    // Starts inside out, so the first pixel found sets both ends. Rows without ink give {width,
    // -1}. The bottom row itself is not searched.
    std::pair extent{frame.width, -1};
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.At(x, y) != kBlack)
                extent = {std::min(extent.first, x), std::max(extent.second, x)};
    return extent;
}

class StrapScreen : public PlatformTest
{
protected:
    /// A TGA of one column: the colour above, and white below.
    void AddPicture(const std::string& name, GXColour colour)
    {
        // With descriptor 0 the rows run from the bottom up and the pixels are blue, green, red.
        // The white pixel therefore comes first, and a picture shown upside down would be white at
        // the top.
        const TgaFile file{.width = 1,
                           .height = 2,
                           .pixelBits = 24,
                           .descriptor = 0,
                           .data = {255, 255, 255, colour.b, colour.g, colour.r}};
        AddDiscFile("DATA/STRAP/strapA_608x456_" + name + ".TGA", file.Write());
    }

    /// Returns how many frames it took. The script runs before each but the first.
    int Run(bool eu, const std::function<void(int frame)>& script)
    {
        int frame = 0;
        // Render does not return before the screen has ended, so this is the one place from which
        // a test can act meanwhile. The first retrace passes 1.
        m_host.SetRetraceCallback([&] { script(++frame); });
        GFX::StrapScreen_WII::Initialise(eu);
        GFX::StrapScreen_WII::Render(m_device);
        // The callback refers to locals of this call, so it must be gone before they are.
        m_host.SetRetraceCallback({});
        return frame;
    }

    GXColour GetTopColourAt(int wantedFrame, bool eu = true)
    {
        // The held button ends the screen after a second instead of twenty. The wanted frame must
        // come before that end, or nothing new is captured.
        m_host.PressButtons(WPAD_B);
        Run(eu, [&](int frame) {
            if (frame == wantedFrame)
                m_host.CaptureNextFrame();
        });
        return m_host.GetCapturedFrame().At(799, 0);
    }
};

using MessageScreen = PlatformTest;
} // namespace

TEST_F(MessageScreen, BreaksALineAtTheFirstSpaceAfterItHasReachedTheWidth)
{
    // The width is that of four letters. "m m m" has not reached it, "m m m m" has, so the line
    // breaks at the next space. "mmm mmmmm" shows that a line may run well past the width, since a
    // word is not split. The line break in the text is kept.
    GFX::ROMFont_WII::Initialise(m_device, 4 * OSGetFontTexture(OSInitFont(), 'm').width);
    EXPECT_EQ(GFX::ROMFont_WII::Format("m m m m mmm mmmmm mmm\nm mm"), "m m m m\nmmm mmmmm\nmmm\nm mm");
}

TEST_F(MessageScreen, CentresTheFirstLineAndStartsTheOthersUnderIt)
{
    // Message screens must stay black whatever the device's clear colour is. A red background
    // would count as ink in every column.
    m_device.SetDeviceClearColour(255, 0, 0);
    GFX::ROMFont_WII::Initialise(m_device, 400);
    m_host.CaptureNextFrame();
    GFX::ROMFont_WII::RenderString("HHHHHHHHHHHH\nHH");

    const Console::Image& frame = m_host.GetCapturedFrame();
    // Row 186 lies between the two lines of text.
    const auto [firstLeft, firstRight] = FindInk(frame, 0, 186);
    const auto [secondLeft, secondRight] = FindInk(frame, 186, 600);
    // A centred line has its ends equally far from the edges, so they add up to the width of 800,
    // give or take a few pixels.
    EXPECT_NEAR(firstLeft + firstRight, 800, 6);
    EXPECT_GT(firstLeft, 200);
    EXPECT_EQ(secondLeft, firstLeft);
    // Two letters centred on their own would reach across the middle at 400.
    EXPECT_LT(secondRight, 400);
}

TEST_F(StrapScreen, StaysTwentySecondsOrUntilAButtonOtherThanHomeAfterOne)
{
    // Black frames, then a fade in and a fade out: 153 frames besides the time that the picture
    // stands.
    constexpr int kBlackAndFades = 101 + 26 + 26;
    AddPicture("English_EU", kBlack);
    // Home is held throughout and does not count, so the screen lasts 153 + 1200 = 1353 frames.
    // With A held it is 153 + 60 = 213.
    m_host.PressButtons(WPAD_HOME);
    EXPECT_NEAR(Run(true, [](int) {}), kBlackAndFades + 20 * 60, 2);
    m_host.PressButtons(WPAD_A);
    EXPECT_NEAR(Run(true, [](int) {}), kBlackAndFades + 60, 2);
    EXPECT_EQ(m_host.GetLiveTextureCount(), 0);

    // The exit happens in a child process, so the test itself carries on.
    EXPECT_EXIT(Run(true, [&](int) { m_host.PressPower(); }), EndsIn(Console::ExitReason::Shutdown), "");
}

TEST_F(StrapScreen, FadesInThePictureOfTheLanguageAndRegion)
{
    constexpr GXColour kEnglish{255, 0, 0};
    constexpr GXColour kDutch{0, 255, 0};
    constexpr GXColour kAmerican{0, 0, 255};
    // The fade in is over after 101 + 26 = 127 frames, and the fade out is still far off.
    constexpr int kFullyShown = 130;
    AddPicture("English_EU", kEnglish);
    AddPicture("Dutch_EU", kDutch);
    AddPicture("English_US", kAmerican);

    // Japanese is shown the English picture.
    m_host.SetLanguage(SC_LANGUAGE_JAPANESE);
    EXPECT_EQ(GetTopColourAt(100), kBlack);
    // Three steps of 10 after the black of frame 100. At that pace 255 takes 26 steps, the length
    // of a fade.
    EXPECT_EQ(GetTopColourAt(103), (GXColour{30, 0, 0}));
    m_host.SetLanguage(SC_LANGUAGE_DUTCH);
    EXPECT_EQ(GetTopColourAt(kFullyShown), kDutch);
    EXPECT_EQ(GetTopColourAt(kFullyShown, false), kAmerican);
    m_host.SetLanguage(SC_LANGUAGE_GERMAN);
    EXPECT_EQ(GetTopColourAt(kFullyShown), kBlack) << "a missing picture is an empty screen";
}
