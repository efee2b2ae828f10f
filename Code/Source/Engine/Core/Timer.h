/// A millisecond stopwatch over the platform's clock.
#pragma once

#include "Engine/Core/Time.h"

#include <memory>

/// Only Reset, UpdateTimer and FindCurrentTime read the clock; the rest answer from the last reading.
class Timer
{
public:
    virtual ~Timer() = default;

    /// The platform's timer; its back end defines this.
    static std::unique_ptr<Timer> CreateTimer();

    virtual Time CurrentTimeGet() const = 0;

    void Reset() { m_start = m_current = m_last = CurrentTimeGet(); }

    void UpdateTimer()
    {
        m_last = m_current;
        m_current = CurrentTimeGet();
    }

    Time FindCurrentTime()
    {
        UpdateTimer();
        return m_current;
    }

    Time GetLastTimeDelta() const { return m_current - m_last; }
    Time GetTimeSinceStart() const { return m_current - m_start; }

private:
    Time m_start;
    Time m_current;
    Time m_last;
};
