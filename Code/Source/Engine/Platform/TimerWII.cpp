/*
 * Reads the console's clock in milliseconds, cut to 32 bits, which wrap after about 49.7 days.
 */
#include "Engine/Platform/TimerWII.h"

#include "Console/OS.h"

std::unique_ptr<Timer> Timer::CreateTimer()
{
    return std::make_unique<TimerWII>();
}

Time TimerWII::CurrentTimeGet() const
{
    return Time(static_cast<std::uint32_t>(OSGetTime() / kOSTicksPerMillisecond));
}
