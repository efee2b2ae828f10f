#include "Console/Host/Desktop/DesktopHost.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Console
{

namespace
{
/// How long the game has after the window is closed: enough for a save that was under way, and for the last one.
constexpr std::chrono::seconds kPowerGrace{4};
/// The sound is topped up this often during a wait.
constexpr std::chrono::milliseconds kLongestNap{10};

constexpr std::pair<std::string_view, ESCLanguage> kLanguages[] = {
    {"en", SC_LANGUAGE_ENGLISH}, {"de", SC_LANGUAGE_GERMAN}, {"fr", SC_LANGUAGE_FRENCH},  {"es", SC_LANGUAGE_SPANISH},
    {"it", SC_LANGUAGE_ITALIAN}, {"nl", SC_LANGUAGE_DUTCH},  {"ja", SC_LANGUAGE_JAPANESE}};

/// The first of the user's languages that the console has.
ESCLanguage FindUserLanguage()
{
    const SdlHandle<SDL_Locale> locales(SDL_GetPreferredLocales());
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
        for (const auto& [code, language] : kLanguages)
            if (code == locale->language)
                return language;
    return SC_LANGUAGE_ENGLISH;
}

std::filesystem::path TakePath(char* path)
{
    const SdlHandle<char> owner(path);
    return path ? path : "";
}

/// Left to itself SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this list.
bool OpenDisplay()
{
    // Without a runtime folder Wayland cannot work, and its library would complain on stderr.
    const char* drivers = std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

[[noreturn]] void StartAfresh()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    execl(program.c_str(), program.c_str(), nullptr);
    std::fprintf(stderr, "%s could not restart itself (%s). Please start it again.\n", kWindowTitle,
                 std::strerror(errno));
    std::_Exit(EXIT_FAILURE);
}
} // namespace

std::filesystem::path DesktopHost::GetDefaultDiscFolder()
{
    return TakePath(SDL_GetBasePath()) / "disc";
}

DesktopHost::~DesktopHost()
{
    Stop();
}

bool DesktopHost::Start()
{
    if (std::error_code error; !std::filesystem::is_directory(m_discFolder, error))
    {
        std::fprintf(stderr, "%s cannot find its disc folder, %s. Run ./play to build it.\n", kWindowTitle,
                     m_discFolder.c_str());
        return false;
    }
    if (!OpenDisplay())
    {
        std::fprintf(stderr, "%s cannot find a display. Start it from a graphical desktop, or set DISPLAY.\n",
                     kWindowTitle);
        return false;
    }
    if (!m_window.emplace().Open())
    {
        std::fprintf(stderr, "%s cannot open its window (%s). Check the graphics driver.\n", kWindowTitle,
                     SDL_GetError());
        return false;
    }

    // Keys are buttons here, and must not bring up an input method.
    SDL_StopTextInput();
    m_sound.emplace();
    m_pads.emplace();
    m_saveFolder = TakePath(SDL_GetPrefPath("", "zibbo-wibbo"));
    m_settings.language = FindUserLanguage();
    return true;
}

void DesktopHost::Stop()
{
    m_pads.reset();
    m_sound.reset();
    m_window.reset();
    SDL_Quit();
}

Ticks DesktopHost::GetTime() const
{
    return std::chrono::duration_cast<Ticks>(Clock::now() - m_start);
}

void DesktopHost::WaitForRetrace()
{
    // A frame that is a little late is made up for by the next. After a long one the beat starts again from now.
    const Ticks now = GetTime();
    m_lastRetrace += kRetracePeriod;
    if (now > m_lastRetrace + kRetracePeriod)
        m_lastRetrace = now;
    SleepUntil(m_lastRetrace);
    m_remote.CountRetrace();
}

void DesktopHost::Sleep(Ticks duration)
{
    SleepUntil(GetTime() + duration);
}

void DesktopHost::SleepUntil(Ticks time)
{
    m_sound->Pump(GetTime());
    while (GetTime() < time)
    {
        std::this_thread::sleep_for(std::min<Ticks>(time - GetTime(), kLongestNap));
        m_sound->Pump(GetTime());
    }
    PollEvents();
}

void DesktopHost::PollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        HandleCaseButtons(event);
        m_window->HandleEvent(event);
        m_remote.HandleEvent(event);
        m_pads->HandleEvent(event);
    }
}

void DesktopHost::HandleCaseButtons(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
    {
        m_caseButtons.power = true;
        StartSwitchOffClock();
    }
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F5 && !event.key.repeat)
    {
        m_caseButtons.reset = true;
    }
}

/// The game may be held up anywhere, even in a write that never ends, so the clock runs beside it. The save memory
/// replaces a file whole or not at all, so ending the program in the middle of a write leaves the old file.
void DesktopHost::StartSwitchOffClock()
{
    if (m_switchOffClock.joinable())
        return;
    m_switchOffClock = std::jthread([end = Clock::now() + kPowerGrace](const std::stop_token& stop) {
        // Nothing signals it: the wait ends with the grace, or when the host is destroyed.
        std::mutex mutex;
        std::condition_variable_any unsignalled;
        std::unique_lock lock(mutex);
        unsignalled.wait_until(lock, stop, end, [] { return false; });
        if (!stop.stop_requested())
            std::_Exit(EXIT_SUCCESS);
    });
}

void DesktopHost::ShowPicture(const Picture& picture)
{
    if (WantsPicture())
        m_window->Show(picture);
}

void DesktopHost::ForgetTexture(TextureId id)
{
    if (m_window)
        m_window->ForgetTexture(id);
}

CaseButtons DesktopHost::TakeCaseButtons()
{
    return std::exchange(m_caseButtons, {});
}

void DesktopHost::Report(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void DesktopHost::Exit(ExitReason reason)
{
    Stop();
    const bool windowWasClosed = m_switchOffClock.joinable();
    if (reason == ExitReason::Restart && !windowWasClosed)
        StartAfresh();
    // The game is in the middle of a call, so its objects must not be destroyed.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace Console
