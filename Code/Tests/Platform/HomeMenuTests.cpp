/*
 * Checks the home menu and the power and reset buttons on a simulated console. Presses are set on
 * the host and take effect as frames run, so helpers press, run one frame, release and then wait
 * out the menu's fade. Ways out of the program are tested with EXPECT_EXIT, which runs its
 * statement in a child process. The test itself therefore goes on with the state it had before.
 */
#include "Engine/Platform/SoundSystemWII.h"
#include "Tests/Platform/Fixtures/PlatformTest.h"

using Console::ExitReason;

namespace
{
constexpr int kResumeX = 150;
constexpr int kRestartX = 400;
constexpr int kQuitX = 650;
constexpr int kButtonsY = 440;
constexpr int kFadeFrames = 10;

class HomeMenu : public PlatformTest
{
protected:
    // The platform fixture does not start the sound, which the menu mutes.
    HomeMenu() { SoundSystem::GetInstance().Initialise(); }

    void Tap(std::uint32_t button)
    {
        m_host.PressButtons(button);
        RunFrames(1);
        m_host.ReleaseButtons(button);
        // Waits until the fade is over, so that the next tap meets a menu that is fully open or
        // closed.
        RunFrames(kFadeFrames);
    }

    void Click(int x)
    {
        m_host.PointAt(x, kButtonsY);
        Tap(WPAD_A);
    }
};

using PowerAndReset = HomeMenu;
} // namespace

TEST_F(HomeMenu, MutesTheGameUntilItIsResumed)
{
    SoundSystem& sound = SoundSystem::GetInstance();
    sound.SetStreamVolume(0.5f);
    m_device.SetDeviceClearColour(255, 0, 0);
    // Taken before the menu opens, to show at the end that closing it frees its textures.
    const int textures = m_host.GetLiveTextureCount();

    Tap(WPAD_HOME);
    ASSERT_TRUE(HomeMenu_WII::IsInHomeMenu());
    EXPECT_EQ(sound.GetStreamVolume(), 0.0f);
    // Picture rows count from the opposite edge to the pointer's y, hence 600 - 440 + 25 = 185.
    // The game's red background would fail the test for green.
    const GXColour resumeButton = CaptureFrame().At(kResumeX, 600 - kButtonsY + 25);
    EXPECT_GT(resumeButton.g, resumeButton.r + 50);

    Click(kResumeX);
    EXPECT_FALSE(HomeMenu_WII::IsInHomeMenu());
    EXPECT_EQ(sound.GetStreamVolume(), 0.5f);
    EXPECT_EQ(CaptureFrame().At(kResumeX, 160), (GXColour{255, 0, 0}));
    EXPECT_EQ(m_host.GetLiveTextureCount(), textures);
}

TEST_F(HomeMenu, RestartsAndQuits)
{
    Tap(WPAD_HOME);
    // The child process ends, but here the menu is still open for the next click.
    EXPECT_EXIT(Click(kRestartX), EndsIn(ExitReason::Restart), "");
    EXPECT_EXIT(Click(kQuitX), EndsIn(ExitReason::ReturnToMenu), "");
}

TEST_F(HomeMenu, AButtonActsOnlyIfTheClickBeginsAndEndsOnIt)
{
    m_host.PointAt(kQuitX, kButtonsY);
    m_host.PressButtons(WPAD_A);
    // This press begins over Quit before the menu is open, so letting go there must do nothing.
    Tap(WPAD_HOME);
    m_host.ReleaseButtons(WPAD_A);
    RunFrames(kFadeFrames);

    m_host.PressButtons(WPAD_A);
    RunFrames(1);
    // The button is already down over Quit and is released over Resume. Either action would show:
    // Quit ends the program and Resume closes the menu.
    Click(kResumeX);
    EXPECT_TRUE(HomeMenu_WII::IsInHomeMenu());
}

TEST_F(HomeMenu, OpensFromAnyRemoteEvenInAFrameOfSeveralSteps)
{
    m_host.SetRemoteConnected(0, false);
    m_host.SetRemoteConnected(1, true);
    RunFrames(1);
    m_host.SetRemote(1, {.buttons = WPAD_HOME});
    // HOME stays down for 30 frames of three steps. The menu must notice the press and not close
    // again because the button is held.
    RunFrames(30, 3);
    EXPECT_TRUE(HomeMenu_WII::IsInHomeMenu());
}

TEST_F(HomeMenu, AButtonHeldInTheMenuDoesNotActInTheGame)
{
    Tap(WPAD_HOME);
    m_host.PressButtons(WPAD_A | WPAD_HOME);
    for (int frame = 0; frame < 3 * kFadeFrames; ++frame)
    {
        // The buttons are held for 20 frames, while HOME closes the menu, and released for the
        // last 10. The game must see neither the hold nor the release.
        if (frame == 2 * kFadeFrames)
            m_host.ReleaseButtons(WPAD_A | WPAD_HOME);
        RunFrames(1);
        ASSERT_FALSE(GetPointer().IsActionHeld(ACTIONTYPE_FIRE_1) || GetPointer().IsActionReleased(ACTIONTYPE_FIRE_1));
    }
    EXPECT_FALSE(HomeMenu_WII::IsInHomeMenu());

    // A new press after the release reaches the game again.
    m_host.PressButtons(WPAD_A);
    RunFrames(1);
    EXPECT_TRUE(GetPointer().IsActionPressed(ACTIONTYPE_FIRE_1));
}

TEST_F(PowerAndReset, BlacksThePictureOutAndEndsTheProgram)
{
    m_device.SetDeviceClearColour(255, 0, 0);
    m_host.PressReset();
    // The frame after the press still completes; the next Update ends the program.
    CaptureFrame();
    EXPECT_EXIT(PowerReset_WII::Update(), EndsIn(ExitReason::Restart), "");

    // The reset was carried out only in the child process and is still pending here, so this also
    // shows that power wins over reset.
    m_host.PressPower();
    m_host.CaptureNextFrame();
    m_host.SetExitHandler([&](ExitReason reason) {
        // If the last picture is not blank, the exit code is EXIT_FAILURE, which EndsIn does not
        // accept.
        std::_Exit(m_host.GetCapturedFrame().At(0, 0) == GXColour{} ? GetExitCode(reason) : EXIT_FAILURE);
    });
    EXPECT_EXIT(PowerReset_WII::Update(), EndsIn(ExitReason::Shutdown), "");
}

TEST_F(PowerAndReset, WorkInTheHomeMenu)
{
    Tap(WPAD_HOME);
    m_host.PressReset();
    EXPECT_EXIT(RunFrames(2), EndsIn(ExitReason::Restart), "");
    m_host.PressPower();
    EXPECT_EXIT(RunFrames(2), EndsIn(ExitReason::Shutdown), "");
}

TEST_F(PowerAndReset, AndTheHomeMenuRunTheGamesActionOnceBeforeEndingTheProgram)
{
    // stderr is unbuffered, so the text gets out although _Exit flushes nothing.
    PowerReset_WII::SetBeforeSwitchingOff([] { std::fputs("saved", stderr); });
    const std::pair<std::function<void()>, ExitReason> ways[] = {
        {[&] { m_host.PressPower(); }, ExitReason::Shutdown},
        {[&] { m_host.PressReset(); }, ExitReason::Restart},
        {[&] { Tap(WPAD_HOME), m_host.PressPower(); }, ExitReason::Shutdown},
        {[&] { Tap(WPAD_HOME), m_host.PressReset(); }, ExitReason::Restart},
        {[&] { Tap(WPAD_HOME), Click(kQuitX); }, ExitReason::ReturnToMenu},
        {[&] { Tap(WPAD_HOME), Click(kRestartX); }, ExitReason::Restart},
    };
    // The pattern is anchored at both ends, so an action that ran twice would fail. Each way
    // starts afresh in its own child process.
    for (const auto& [way, reason] : ways)
        EXPECT_EXIT((way(), RunFrames(2)), EndsIn(reason), "^saved$");
}

TEST_F(PowerAndReset, AreOnlyCountedWhileDisabled)
{
    PowerReset_WII::SetEnabled(false);
    m_host.PressReset();
    RunFrames(2);
    PowerReset_WII::SetEnabled(true);
    // Enabling the buttons again must not carry out the earlier press, which is only counted.
    RunFrames(2);
    EXPECT_EQ(PowerReset_WII::GetResetPressedCount(), 1);
    EXPECT_EQ(PowerReset_WII::GetPowerPressedCount(), 0);
    // Force ends the program by itself, without a button press.
    EXPECT_EXIT(PowerReset_WII::Force(false, true), EndsIn(ExitReason::Restart), "");
}
