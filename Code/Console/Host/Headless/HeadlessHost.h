/// The host of tests and tools: a virtual clock, input set from code, and pictures and sound only on request.
#pragma once

#include "Console/Host/Headless/Rasteriser.h"
#include "Console/Host/Host.h"
#include "Console/Host/SoundSource.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Console
{

/// Time passes only in a retrace (1/60 s) or a sleep, so a run is repeatable. It starts no thread and opens no device,
/// so a process may fork at any point. Remote 0 is connected at first and points at the middle of the picture.
class HeadlessHost final : public Host
{
public:
    /// Called at the end of every retrace. Input that it sets is seen by the next frame.
    void SetRetraceCallback(std::function<void()> callback) { m_onRetrace = std::move(callback); }
    /// Called when the program ends or restarts, and must not return. Without one the process aborts.
    void SetExitHandler(std::function<void(ExitReason)> handler) { m_onExit = std::move(handler); }

    void SetDiscFolder(std::filesystem::path folder) { m_discFolder = std::move(folder); }
    void SetSaveFolder(std::filesystem::path folder) { m_saveFolder = std::move(folder); }
    void SetLanguage(ESCLanguage language) { m_settings.language = language; }

    void SetRemoteConnected(int channel, bool connected) { m_remotesConnected[channel] = connected; }
    void SetRemote(int channel, const RemoteState& state) { m_remotes[channel] = state; }
    /// Points remote 0 at a whole unit of the game's 800 x 600 screen, y up. The game averages two samples.
    void PointAt(int x, int y);
    /// Remote 0's buttons (Console/WPAD.h).
    void PressButtons(std::uint32_t buttons) { m_remotes[0].buttons |= buttons; }
    void ReleaseButtons(std::uint32_t buttons) { m_remotes[0].buttons &= ~buttons; }
    void SetPad(int port, const PadState& state) { m_pads[port] = state; }
    void PressPower() { m_caseButtons.power = true; }
    void PressReset() { m_caseButtons.reset = true; }

    /// Asks for the next frame that is shown. Call it before that frame is drawn.
    void CaptureNextFrame() { m_capturePending = true; }
    bool IsCapturePending() const { return m_capturePending; }
    /// The frame captured last: 800 x 600, from the top row down.
    const Image& GetCapturedFrame() const { return m_capturedFrame; }
    /// How many batches that frame took.
    int GetCapturedBatchCount() const { return m_capturedBatchCount; }
    /// How often a texture has been decoded for the captured frames.
    int GetTextureUploadCount() const { return m_rasteriser.GetUploadCount(); }
    /// How many textures exist, drawn or not.
    int GetLiveTextureCount() const;

    /// Mixes the sound from now on, until it is taken.
    void StartRecordingSound() { m_recordingSound = true; }
    std::vector<StereoSample> TakeRecordedSound();

    /// All that OSReport has written, a call to an entry. It goes to stderr as well.
    const std::vector<std::string>& GetReports() const { return m_reports; }

    Ticks GetTime() const override { return m_time; }
    void WaitForRetrace() override;
    void Sleep(Ticks duration) override;
    bool WantsPicture() const override { return m_capturePending; }
    void ShowPicture(const Picture& picture) override;
    void ForgetTexture(TextureId id) override { m_rasteriser.ForgetTexture(id); }
    bool IsRemoteConnected(int channel) const override { return m_remotesConnected[channel]; }
    RemoteState ReadRemote(int channel) override { return m_remotes[channel]; }
    PadState ReadPad(int port) override { return m_pads[port]; }
    CaseButtons TakeCaseButtons() override;
    std::filesystem::path GetDiscFolder() const override { return m_discFolder; }
    std::filesystem::path GetSaveFolder() const override { return m_saveFolder; }
    Settings GetSettings() const override { return m_settings; }
    void Report(std::string_view text) override;
    [[noreturn]] void Exit(ExitReason reason) override;

private:
    void PlaySoundBlock();

    Ticks m_time{};
    Ticks m_soundTime{};
    std::function<void()> m_onRetrace;
    std::function<void(ExitReason)> m_onExit;

    std::filesystem::path m_discFolder;
    std::filesystem::path m_saveFolder;
    Settings m_settings;

    std::array<bool, kRemoteCount> m_remotesConnected{true};
    std::array<RemoteState, kRemoteCount> m_remotes;
    std::array<PadState, kPadCount> m_pads;
    CaseButtons m_caseButtons;

    Rasteriser m_rasteriser;
    bool m_capturePending = false;
    Image m_capturedFrame;
    int m_capturedBatchCount = 0;

    bool m_recordingSound = false;
    std::vector<StereoSample> m_recordedSound;
    std::vector<std::string> m_reports;
};

} // namespace Console
