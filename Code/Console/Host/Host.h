/// The one interface between the console's libraries and the machine that they run on.
#pragma once

#include "Console/Host/Picture.h"
#include "Console/SC.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Console
{

/// The console's timer clock. A retrace and a millisecond are both whole numbers of its ticks.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 60'000'000>>;

inline constexpr Ticks kRetracePeriod = Ticks(std::chrono::seconds(1)) / 60;
inline constexpr int kRemoteCount = 4;
inline constexpr int kPadCount = 4;

/// A remote. It points from -1 to 1, left to right and top to bottom; the buttons are those of Console/WPAD.h.
struct RemoteState
{
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t buttons = 0;
};

/// A pad on a controller port. The stick is positive to the right and up; the buttons are those of Console/PAD.h.
struct PadState
{
    bool connected = false;
    std::uint16_t buttons = 0;
    std::int8_t stickX = 0;
    std::int8_t stickY = 0;
};

/// The buttons on the console's own case.
struct CaseButtons
{
    bool power = false;
    bool reset = false;
};

/// What the owner of the console has set up.
struct Settings
{
    ESCLanguage language = SC_LANGUAGE_ENGLISH;
    ESCSoundMode soundMode = SC_SOUND_STEREO;
};

enum class ExitReason
{
    Shutdown,
    ReturnToMenu,
    Restart
};

/// Time, pictures, sound, input and folders. The libraries use a host from its construction to its destruction, and
/// there is one at a time. While it waits or sleeps, a host draws on the sound source (Console/Host/SoundSource.h).
class Host
{
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// The time since the host was started.
    virtual Ticks GetTime() const = 0;
    virtual void WaitForRetrace() = 0;
    virtual void Sleep(Ticks duration) = 0;

    /// False when nobody will see the frame that is being drawn, so that it need not be recorded.
    virtual bool WantsPicture() const = 0;
    virtual void ShowPicture(const Picture& picture) = 0;
    /// Drops whatever the host has made of a texture.
    virtual void ForgetTexture(TextureId id) = 0;

    virtual bool IsRemoteConnected(int channel) const = 0;
    /// The next sample of a connected remote.
    virtual RemoteState ReadRemote(int channel) = 0;
    virtual PadState ReadPad(int port) = 0;
    /// The presses since the last call.
    virtual CaseButtons TakeCaseButtons() = 0;

    virtual std::filesystem::path GetDiscFolder() const = 0;
    /// Empty when the machine has no place for saves.
    virtual std::filesystem::path GetSaveFolder() const = 0;
    virtual Settings GetSettings() const = 0;

    virtual void Report(std::string_view text) = 0;
    [[noreturn]] virtual void Exit(ExitReason reason) = 0;

protected:
    Host();
};

/// The host, which must exist.
Host& GetHost();
/// The host, or null.
Host* FindHost();

} // namespace Console
