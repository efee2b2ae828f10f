/*
 * Checks the services closest to the machine against the fake console: its language setting, its
 * clock, the memory handed to the hardware, and the window with its graphics device. Each test
 * sets the machine up, calls the engine and compares plain values. The last one goes as far as the
 * pixels that reach the screen.
 */
#include "Console/OS.h"
#include "Engine/Core/System.h"
#include "Engine/Core/Timer.h"
#include "Engine/Platform/GraphicsDevice_Platform.h"
#include "Engine/Platform/MemoryManager.h"
#include "Engine/Platform/WIIWindow.h"
#include "Tests/Support/ConsoleTest.h"

#include <algorithm>

using Machine = ConsoleTest;

TEST_F(Machine, ItsLanguageBecomesTheNearestOfTheLocale)
{
    // Each row has the console's language, then the result for the European and for the American
    // locale. German and Italian have no American counterpart and become plain American; Japanese
    // becomes English or American.
    constexpr std::tuple<ESCLanguage, ELanguages, ELanguages> kCases[] = {
        {SC_LANGUAGE_JAPANESE, LANGUAGES_ENGLISH, LANGUAGES_AMERICAN},
        {SC_LANGUAGE_GERMAN, LANGUAGES_GERMAN, LANGUAGES_AMERICAN},
        {SC_LANGUAGE_FRENCH, LANGUAGES_FRENCH, LANGUAGES_AMERICANFRENCH},
        {SC_LANGUAGE_SPANISH, LANGUAGES_SPANISH, LANGUAGES_AMERICANSPANISH},
        {SC_LANGUAGE_ITALIAN, LANGUAGES_ITALIAN, LANGUAGES_AMERICAN}};
    for (const auto& [console, european, american] : kCases)
    {
        // Set anew in each round, so the engine has to ask the console again and must not keep an
        // earlier answer.
        m_host.SetLanguage(console);
        EXPECT_EQ(System::GetInstance().GetSystemLanguage(System::SYSTEMLOCALE_EUROPEAN), european);
        EXPECT_EQ(System::GetInstance().GetSystemLanguage(System::SYSTEMLOCALE_AMERICAN), american);
    }
}

TEST_F(Machine, TheTimerCountsMilliseconds)
{
    // Puts the clock at 500 before the timer starts, so that the current time and the time since
    // the start cannot be mistaken for each other.
    OSSleepTicks(500 * kOSTicksPerMillisecond);
    const std::unique_ptr<Timer> timer = Timer::CreateTimer();
    timer->Reset();
    // Three retraces at 60 a second take 50 milliseconds.
    for (int retrace = 0; retrace < 3; ++retrace)
        VIWaitForRetrace();
    EXPECT_EQ(timer->FindCurrentTime(), Time(550));
    EXPECT_EQ(timer->GetTimeSinceStart(), Time(50));
}

TEST_F(Machine, BuffersForTheHardwareAreAligned)
{
    // None of these sizes is a multiple of 32, so the alignment cannot come from the size by luck.
    for (const std::size_t size : {1u, 33u, 6500u})
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TransferBuffer(size).data()) % 32, 0u);
    // Rounded up to a multiple of 32 this size would wrap round to 0, so the request has to fail
    // and not yield a tiny block.
    EXPECT_EQ(MemoryManager_MEM2Allocate(SIZE_MAX), nullptr);
}

TEST_F(Machine, ThePictureIsBlackUntilTheFirstFrameAndThenCentredWithYUp)
{
    constexpr GXColour kRed{255, 0, 0};
    constexpr GXColour kGreen{0, 255, 0};
    for (const auto mode : {WIIWindow::DEVICEMODE_PAL528, WIIWindow::DEVICEMODE_NTSC480})
    {
        WIIWindow window(true, GFX::Screen(800, 600), mode);
        // Has to come before Create, which already shows a frame.
        m_host.CaptureNextFrame();
        ASSERT_TRUE(window.Create());
        EXPECT_EQ(m_host.GetCapturedFrame().At(0, 0), GXColour{});

        GFX::GraphicsDevice& device = *window.GetGraphicsDevice();
        // The origin is in the middle of the picture, so half the size is the distance to an edge.
        // The quad covers the upper right quarter, whatever size the device has in this mode.
        const float right = 0.5f * GFX::GraphicsDevice_Platform::GetDeviceWidth();
        const float top = 0.5f * GFX::GraphicsDevice_Platform::GetDeviceHeight();
        device.SetDeviceClearColour(255, 0, 0);
        m_host.CaptureNextFrame();
        device.PreUpdate();
        GXBegin(GX_QUADS, 4);
        for (const auto& [x, y] : {std::pair(0.0f, 0.0f), {right, 0.0f}, {right, top}, {0.0f, top}})
            GXVertex(x, y, kGreen);
        GXEnd();
        device.PostUpdate();

        const Console::Image& frame = m_host.GetCapturedFrame();
        // Row 0 is the top of the captured frame, so green here proves that y points up.
        EXPECT_EQ(frame.At(799, 0), kGreen);
        // A quarter of 800 by 600 is green and three quarters are red. Together they are all the
        // pixels, so there is no border and no blended edge.
        EXPECT_EQ(std::ranges::count(frame.pixels, kGreen), 400 * 300);
        EXPECT_EQ(std::ranges::count(frame.pixels, kRed), 3 * 400 * 300);
    }
}
