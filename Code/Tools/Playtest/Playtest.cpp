/*
 * Runs the game on a fiber and hands control back and forth between it and the script or test.
 * RunUntil sets a pause condition and resumes the game; OnFrame, called at each retrace, tests it
 * and yields once it holds. The other steps are built on RunUntil, so game time passes only inside
 * them.
 */
#include "Tools/Playtest/Playtest.h"

#include "App/GameMain.h"
#include "Console/WPAD.h"
#include "Game/StateMachine.h"

namespace
{
/// The game averages the pointer's last two samples.
constexpr int kPointerSettlingFrames = 3;
constexpr int kButtonFrames = 2;
constexpr int kMaxFramesWithoutPicture = 10;
} // namespace

std::filesystem::path Playtest::GetBuiltDisc()
{
    return ZW_DISC_DIR;
}

Playtest::Playtest(const Options& options)
    : m_game([this] {
          // Nothing of this runs until the first Resume, so the host is set up by then.
          GameMain();
          OnExit(Console::ExitReason::Shutdown);
      })
{
    m_host.SetDiscFolder(options.discFolder);
    m_host.SetSaveFolder(options.saveFolder);
    m_host.SetLanguage(options.language);
    m_host.SetRetraceCallback([this] { OnFrame(); });
    m_host.SetExitHandler([this](Console::ExitReason reason) { OnExit(reason); });
}

void Playtest::Frames(int count)
{
    RunUntil([] { return false; }, count);
}

bool Playtest::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    const int firstFrame = m_frameNumber;
    bool met = false;
    // Refers to this call's locals, which stay alive while the fiber runs. It is also asked before
    // resuming, so a condition that already holds, or a limit of 0, costs no frame. After an exit
    // the game is not resumed.
    m_shouldPause = [&] {
        met = condition();
        return met || m_frameNumber - firstFrame >= maxFrames;
    };
    if (!m_shouldPause() && !m_exitReason)
        m_game.Resume();
    m_shouldPause = nullptr;
    return met;
}

bool Playtest::Until(EGameState state, int maxFrames)
{
    return RunUntil([state] { return GetState() == state; }, maxFrames);
}

void Playtest::Tap(std::uint32_t buttons)
{
    Hold(buttons);
    Frames(kButtonFrames);
    // The frames after the release let the game see the button up before a next tap.
    Release(buttons);
    Frames(kButtonFrames);
}

void Playtest::Click(int x, int y)
{
    Point(x, y);
    Frames(kPointerSettlingFrames);
    Tap(WPAD_A);
}

const Console::Image* Playtest::Capture()
{
    m_host.CaptureNextFrame();
    const bool captured = RunUntil([this] { return !m_host.IsCapturePending(); }, kMaxFramesWithoutPicture);
    return captured ? &m_host.GetCapturedFrame() : nullptr;
}

EGameState Playtest::GetState()
{
    return StateMachine::GetInstance().GetCurrentState();
}

void Playtest::OnFrame()
{
    ++m_frameNumber;
    // The observer goes first, so that it also sees the frame at which the game pauses.
    if (m_observer)
        m_observer();
    if (m_shouldPause())
        m_game.Yield();
}

void Playtest::OnExit(Console::ExitReason reason)
{
    m_exitReason = reason;
    // Must not return into a game that has ended; the loop yields again if the fiber is resumed.
    for (;;)
        m_game.Yield();
}
