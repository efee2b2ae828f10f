/// The console's operating system: the clock, the log, the buttons on the case, and the ways out of the program.
#pragma once

#include <cstdint>

/// A count of the timer clock, which runs at a quarter of the bus clock.
using OSTime = std::int64_t;

inline constexpr OSTime kOSBusClock = 240'000'000;
inline constexpr OSTime kOSTicksPerMillisecond = kOSBusClock / 4000;

using OSButtonCallback = void (*)();

/// The host has started the system already: this checks that there is one.
void OSInit();

OSTime OSGetTime();
/// Sound goes on during the sleep, and the "interrupt" callbacks are delivered.
void OSSleepTicks(OSTime ticks);

/// Writes to the log, as printf does. It works without a host too.
[[gnu::format(printf, 1, 2)]] void OSReport(const char* format, ...);

void OSSetPowerCallback(OSButtonCallback callback);
void OSSetResetCallback(OSButtonCallback callback);

[[noreturn]] void OSShutdownSystem();
[[noreturn]] void OSReturnToMenu();
[[noreturn]] void OSRestart();
