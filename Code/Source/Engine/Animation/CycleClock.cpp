#include "Engine/Animation/CycleClock.h"

void CycleClock::Reset()
{
    m_mode = m_settings.mode;
    m_loopsLeft = m_settings.loopCount;
    m_remaining = m_settings.duration;
}

bool CycleClock::Step(Time delta)
{
    if (m_remaining == kInfiniteTime)
        return false;

    if (delta < m_remaining)
    {
        m_remaining -= delta;
        return false;
    }

    if (m_loopsLeft == 0)
    {
        m_remaining = Time();
        return true;
    }

    if (m_mode == CYCLEMODE_LOOP)
    {
        if (m_loopsLeft != kLoopForever)
            --m_loopsLeft;
        m_remaining = m_settings.duration;
    }
    return false;
}

float CycleClock::GetLambda() const
{
    if (m_settings.duration == Time())
        return 1.0f;
    // More time remains than the cycle has when it has not begun, or was given shorter settings on the way.
    if (m_remaining > m_settings.duration)
        return 0.0f;
    return static_cast<float>(GetElapsed().GetTime()) / static_cast<float>(m_settings.duration.GetTime());
}
