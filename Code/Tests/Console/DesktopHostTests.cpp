/*
 * Runs the desktop host for real, pushing events into SDL's queue and reading back what the game
 * would see: remotes, pads, settings, sound and exit. The fixture prepares the environment but
 * leaves Start to each test, which may change a variable first. Pushed events reach the host in
 * WaitForRetrace, and each ReadRemote after that takes one sample.
 */
#include "Console/Host/Desktop/DesktopHost.h"
#include "Console/PAD.h"
#include "Console/WPAD.h"
#include "Tests/Console/Fixtures/CountingSource.h"
#include "Tools/Common/TemporaryFolder.h"

#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace
{
/// The real host on SDL's invisible video driver. These tests run by the wall clock on a machine that may be busy, so
/// they bound time only from the side that load cannot break.
class DesktopHost : public testing::Test
{
protected:
    DesktopHost()
    {
        // Set afresh for each test, over any value already there, because variables changed by one
        // test stay changed in the process.
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_RENDER_DRIVER", "software", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        // Without this SDL drops joystick events while no window of the program has the focus.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", true);
        // Keeps the saves of these tests out of the user's own data folder.
        setenv("XDG_DATA_HOME", m_folder.GetPath().c_str(), true);
    }

    static void PushKey(SDL_Keycode key, bool down)
    {
        SDL_Event event{.key = {}};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    static void PushClick(Uint8 button, bool down, int x, int y)
    {
        SDL_Event event{.button = {}};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    // One retrace takes in the pushed events; the samples are then read with no further retrace,
    // so changes that arrived together come out one after another.
    std::vector<std::uint32_t> ReadButtons(int samples)
    {
        m_host.WaitForRetrace();
        std::vector<std::uint32_t> buttons(samples);
        std::ranges::generate(buttons, [&] { return m_host.ReadRemote(0).buttons; });
        return buttons;
    }

    // Must stand before the host, whose initialiser uses its path.
    TemporaryFolder m_folder;
    Console::DesktopHost m_host{m_folder.GetPath()};
};
} // namespace

TEST_F(DesktopHost, SaysWhatIsMissingAndDoesNotStart)
{
    setenv("SDL_VIDEODRIVER", "none-such", true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_host.Start());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot find a display"), std::string::npos);

    // The video driver is still a bad one, but with the folder gone the message has to name the
    // folder.
    std::filesystem::remove(m_folder.GetPath());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_host.Start());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(m_folder.GetPath()), std::string::npos);
}

TEST_F(DesktopHost, TakesItsLanguageAndSaveFolderFromTheUser)
{
    // LANGUAGE goes before LANG and is tried in order: Portuguese is passed over, and Italian is
    // met before German.
    setenv("LANG", "pt_BR.UTF-8", true);
    setenv("LANGUAGE", "pt:it_IT:de", true);
    ASSERT_TRUE(m_host.Start());
    EXPECT_EQ(m_host.GetSettings().language, SC_LANGUAGE_ITALIAN);
    // Equivalence needs a path that exists, so the save folder must have been created by now.
    EXPECT_TRUE(std::filesystem::equivalent(m_host.GetSaveFolder(), m_folder.GetPath() / "zibbo-wibbo"));
}

TEST_F(DesktopHost, EveryPressAndReleaseOfOnePollIsSeenWhereItHappened)
{
    ASSERT_TRUE(m_host.Start());
    PushClick(SDL_BUTTON_LEFT, true, 0, 0);
    PushClick(SDL_BUTTON_LEFT, false, 0, 0);
    PushClick(SDL_BUTTON_RIGHT, true, 5000, 599);
    m_host.WaitForRetrace();

    // The pointer arrives one sample before the button changes, so that a press is seen at its own
    // place. The corners of the window are -1 and 1: x = 5000 is held to 1, and y = 599 is the
    // last row. Once the queue is empty the last state repeats.
    constexpr Console::RemoteState kExpected[] = {{-1, -1, 0}, {-1, -1, WPAD_A}, {-1, -1, 0},
                                                  {1, 1, 0},   {1, 1, WPAD_B},   {1, 1, WPAD_B}};
    for (const Console::RemoteState& expected : kExpected)
    {
        const Console::RemoteState sample = m_host.ReadRemote(0);
        EXPECT_EQ(sample.buttons, expected.buttons);
        EXPECT_NEAR(sample.x, expected.x, 0.002f);
        EXPECT_NEAR(sample.y, expected.y, 0.002f);
    }
}

TEST_F(DesktopHost, KeysAreTheRemotesButtons)
{
    ASSERT_TRUE(m_host.Start());
    // F5 is no button of the remote, hence the 0; it shows up as the case's reset button below.
    constexpr std::pair<SDL_Keycode, std::uint32_t> kKeys[] = {
        {SDLK_SPACE, WPAD_A}, {SDLK_ESCAPE, WPAD_MINUS}, {SDLK_x, WPAD_PLUS},  {SDLK_c, WPAD_ONE}, {SDLK_2, WPAD_TWO},
        {SDLK_UP, WPAD_UP},   {SDLK_HOME, WPAD_HOME},    {SDLK_F1, WPAD_HOME}, {SDLK_F5, 0}};
    for (const auto& [key, button] : kKeys)
    {
        // Both events fall into one poll, yet the press must fill the first sample and the release
        // the second.
        PushKey(key, true);
        PushKey(key, false);
        EXPECT_EQ(ReadButtons(2), (std::vector{button, 0u})) << SDL_GetKeyName(key);
    }
    EXPECT_TRUE(m_host.TakeCaseButtons().reset);

    // Two inputs stand for the same button, so letting go of one must not release it.
    PushKey(SDLK_SPACE, true);
    PushClick(SDL_BUTTON_LEFT, true, 400, 300);
    PushClick(SDL_BUTTON_LEFT, false, 400, 300);
    EXPECT_EQ(ReadButtons(3), std::vector(3, WPAD_A)) << "the space bar still holds it";
}

TEST(RemoteQueue, ClicksThatNobodyReadAreNotPlayedBackLater)
{
    Console::RemoteQueue queue;
    queue.SetButtons(WPAD_A);
    queue.SetButtons(WPAD_B);
    // A second of retraces without a read. The press of A must have been dropped by then, leaving
    // only the latest state.
    for (int retrace = 0; retrace < 60; ++retrace)
        queue.CountRetrace();
    EXPECT_EQ(queue.Read().buttons, WPAD_B);
}

TEST_F(DesktopHost, AGameControllerComesAndGoesOnAPort)
{
    ASSERT_TRUE(m_host.Start());
    m_host.WaitForRetrace();
    // Real controllers may already hold the first ports, so the virtual one is expected on the
    // first free port.
    int port = 0;
    while (port < Console::kPadCount - 1 && m_host.ReadPad(port).connected)
        ++port;

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    // The host has to open the new device before SDL can find its joystick by instance ID.
    m_host.WaitForRetrace();
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // SDL's axis is negative upwards, while the pad's stick is positive upwards.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    m_host.WaitForRetrace();
    const Console::PadState pad = m_host.ReadPad(port);
    EXPECT_EQ(pad.buttons, PAD_X);
    EXPECT_GT(pad.stickY, 20);

    SDL_JoystickDetachVirtual(device);
    m_host.WaitForRetrace();
    EXPECT_FALSE(m_host.ReadPad(port).connected);
}

TEST_F(DesktopHost, SleepsForItsRetracesAndMixesNoFurtherAheadThanTheLagAllows)
{
    CountingSource source;
    ASSERT_TRUE(m_host.Start());
    m_host.WaitForRetrace();
    // More than two retraces' worth must be mixed after the first retrace, but less than 64 ms
    // beyond the time that has passed.
    EXPECT_GT(source.mixed * Console::kSoundBlockDuration, 2 * Console::kRetracePeriod);
    EXPECT_LT(source.mixed * Console::kSoundBlockDuration, m_host.GetTime() + 64ms);

    const Console::Ticks start = m_host.GetTime();
    const std::clock_t workBefore = std::clock();
    // 31 retraces at 60 a second last about 517 ms; the first may be partly over already, so the
    // bound is lower. std::clock counts processor time, which stays small only if the host sleeps
    // instead of spinning.
    for (int retrace = 0; retrace < 31; ++retrace)
        m_host.WaitForRetrace();
    EXPECT_GE(m_host.GetTime() - start, 480ms);
    EXPECT_LT(std::clock() - workBefore, CLOCKS_PER_SEC / 5);
}

TEST_F(DesktopHost, WithoutASoundDeviceTheMixerStillRuns)
{
    setenv("SDL_AUDIODRIVER", "none-such", true);
    CountingSource source;
    ASSERT_TRUE(m_host.Start());
    m_host.Sleep(99ms);
    // A block lasts 3 ms, so 99 ms holds 33. With no device they are skipped and not mixed, but
    // the source still hears of them.
    EXPECT_GE(source.skipped, 33);
    EXPECT_EQ(source.mixed, 0);
}

TEST_F(DesktopHost, ClosingTheWindowEndsAGameThatIgnoresThePowerButtonOrIsHeldUp)
{
    // Runs in the child process of EXPECT_EXIT, which is why Start is called in here. The texts go
    // to stderr, where the expected pattern is looked for. The abort is reached only if the host
    // has not ended the process during holdUp, and it fails the test.
    const auto closeAndIgnore = [&](const std::function<void()>& holdUp) {
        m_host.Start();
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        m_host.WaitForRetrace();
        std::fputs(m_host.TakeCaseButtons().power ? "pressed" : "", stderr);
        // Longer than the save screen's countdown, so that a save under way can finish.
        m_host.Sleep(2500ms);
        std::fputs(", with time to save", stderr);
        holdUp();
        std::abort();
    };
    // Well past the grace, so that a busy machine does not make the host look late.
    EXPECT_EXIT(closeAndIgnore([&] { m_host.Sleep(3500ms); }), testing::ExitedWithCode(0),
                "pressed, with time to save");
    // As a write that never ends would.
    EXPECT_EXIT(closeAndIgnore([] { std::this_thread::sleep_for(3500ms); }), testing::ExitedWithCode(0),
                "pressed, with time to save");
}
