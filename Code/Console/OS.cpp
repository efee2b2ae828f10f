/*
 * Carries the clock, the log, the case buttons and the exits over to the host. Button callbacks
 * are only stored here; they run when interrupts are delivered, such as at the end of
 * OSSleepTicks, on the thread that called it. The host must exist before anything but the log and
 * the callback setters is used.
 */
#include "Console/OS.h"

#include "Console/Host/Host.h"
#include "Console/Interrupts.h"

#include <array>
#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// OSGetTime and OSSleepTicks pass counts to and from the host unconverted, so both units must
// agree: 60,000 to the millisecond.
static_assert(Console::Ticks(std::chrono::milliseconds(1)).count() == kOSTicksPerMillisecond);

namespace
{
constexpr std::size_t kLongestReport = 1024;

OSButtonCallback g_powerCallback = nullptr;
OSButtonCallback g_resetCallback = nullptr;

[[noreturn]] void Exit(Console::ExitReason reason)
{
    Console::GetHost().Exit(reason);
    std::abort(); // The compiler does not carry [[noreturn]] through a virtual call.
}
} // namespace

void OSInit()
{
    assert(Console::FindHost() && "Start a host before the console");
}

OSTime OSGetTime()
{
    return Console::GetHost().GetTime().count();
}

void OSSleepTicks(OSTime ticks)
{
    Console::GetHost().Sleep(Console::Ticks(ticks));
    Console::DeliverInterrupts();
}

void OSReport(const char* format, ...)
{
    std::array<char, kLongestReport> text{};
    va_list arguments;
    va_start(arguments, format);
    // Cuts the text to 1023 characters and always ends it with a zero.
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    if (Console::Host* host = Console::FindHost())
        host->Report(text.data());
    else
        std::fputs(text.data(), stderr);
}

void OSSetPowerCallback(OSButtonCallback callback)
{
    g_powerCallback = callback;
}

void OSSetResetCallback(OSButtonCallback callback)
{
    g_resetCallback = callback;
}

void OSShutdownSystem()
{
    Exit(Console::ExitReason::Shutdown);
}

void OSReturnToMenu()
{
    Exit(Console::ExitReason::ReturnToMenu);
}

void OSRestart()
{
    Exit(Console::ExitReason::Restart);
}

void Console::DeliverCaseButtons()
{
    // A press waits in the host until somebody listens.
    if (!g_powerCallback && !g_resetCallback)
        return;
    const CaseButtons pressed = GetHost().TakeCaseButtons();
    // One listener is enough to get here, so each callback needs its own check.
    if (pressed.power && g_powerCallback)
        g_powerCallback();
    if (pressed.reset && g_resetCallback)
        g_resetCallback();
}
