/// The real game on the headless host, driven from outside through the remote and the console's buttons.
#pragma once

#include "Console/Host/Headless/HeadlessHost.h"
#include "Game/GameStateId.h"
#include "Tools/Playtest/Fiber.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

/// The game stands still between calls. Its singletons live as long as the process, so a process holds one Playtest in
/// its life; a second start of the game takes a second process. Once the game has ended the program, no frames pass.
class Playtest
{
public:
    struct Options
    {
        std::filesystem::path discFolder = GetBuiltDisc();
        std::filesystem::path saveFolder;
        ESCLanguage language = SC_LANGUAGE_ENGLISH;
    };

    static std::filesystem::path GetBuiltDisc();

    explicit Playtest(const Options& options);

    void Frames(int count);
    /// Lets frames pass until the condition holds. False when it still does not after maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    bool Until(EGameState state, int maxFrames);

    /// In units of the virtual screen, y up.
    void Point(int x, int y) { m_host.PointAt(x, y); }
    /// The buttons of Console/WPAD.h.
    void Hold(std::uint32_t buttons) { m_host.PressButtons(buttons); }
    void Release(std::uint32_t buttons) { m_host.ReleaseButtons(buttons); }
    /// Holds and releases, each for long enough that the game sees it.
    void Tap(std::uint32_t buttons);
    /// Points, lets the pointer settle, and taps A.
    void Click(int x, int y);

    /// Lets the next frame pass and returns its picture; null when the game shows no more.
    const Console::Image* Capture();

    /// Called after every frame, on the game's side of the switch: it may look, but not let frames pass.
    void SetFrameObserver(std::function<void()> observer) { m_observer = std::move(observer); }

    int GetFrameNumber() const { return m_frameNumber; }
    /// GAMESTATE_NONE until the start-up loader is done.
    static EGameState GetState();
    /// Why the game ended the program, if it has.
    std::optional<Console::ExitReason> GetExitReason() const { return m_exitReason; }
    Console::HeadlessHost& GetHost() { return m_host; }

private:
    void OnFrame();
    [[noreturn]] void OnExit(Console::ExitReason reason);

    Console::HeadlessHost m_host;
    Fiber m_game;
    std::function<bool()> m_shouldPause;
    std::function<void()> m_observer;
    std::optional<Console::ExitReason> m_exitReason;
    int m_frameNumber = 0;
};
