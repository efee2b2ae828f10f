/// The host of the game as it is played: a window, a sound card, the mouse and keyboard, and the wall clock.
#pragma once

#include "Console/Host/Desktop/DesktopPads.h"
#include "Console/Host/Desktop/DesktopRemote.h"
#include "Console/Host/Desktop/DesktopSound.h"
#include "Console/Host/Desktop/DesktopWindow.h"
#include "Console/Host/Host.h"

#include <optional>
#include <thread>

namespace Console
{

class DesktopHost final : public Host
{
public:
    /// The folder "disc" beside the program.
    static std::filesystem::path GetDefaultDiscFolder();

    explicit DesktopHost(std::filesystem::path discFolder) : m_discFolder(std::move(discFolder)) {}
    ~DesktopHost() override;

    /// Opens the window and the devices; nothing else may be called before it has succeeded. On failure one line on
    /// stderr has told the player what to do.
    bool Start();

    Ticks GetTime() const override;
    void WaitForRetrace() override;
    void Sleep(Ticks duration) override;
    bool WantsPicture() const override { return m_window->IsVisible(); }
    void ShowPicture(const Picture& picture) override;
    void ForgetTexture(TextureId id) override;
    bool IsRemoteConnected(int channel) const override { return channel == 0; }
    RemoteState ReadRemote(int /*channel*/) override { return m_remote.Read(); }
    PadState ReadPad(int port) override { return m_pads->Read(port); }
    CaseButtons TakeCaseButtons() override;
    std::filesystem::path GetDiscFolder() const override { return m_discFolder; }
    std::filesystem::path GetSaveFolder() const override { return m_saveFolder; }
    Settings GetSettings() const override { return m_settings; }
    void Report(std::string_view text) override;
    [[noreturn]] void Exit(ExitReason reason) override;

private:
    using Clock = std::chrono::steady_clock;

    void Stop();
    void SleepUntil(Ticks time);
    void PollEvents();
    void HandleCaseButtons(const SDL_Event& event);
    void StartSwitchOffClock();

    std::filesystem::path m_discFolder;
    std::filesystem::path m_saveFolder;
    Settings m_settings;

    std::optional<DesktopWindow> m_window;
    std::optional<DesktopSound> m_sound;
    std::optional<DesktopPads> m_pads;
    DesktopRemote m_remote;

    Clock::time_point m_start = Clock::now();
    Ticks m_lastRetrace{};
    CaseButtons m_caseButtons;
    /// Runs from the moment that the window is closed, and ends the program when the grace is over. Being the last
    /// member, it is stopped first.
    std::jthread m_switchOffClock;
};

} // namespace Console
