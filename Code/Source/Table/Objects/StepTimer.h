/// Paces an animation that moves in whole steps.
#pragma once

#include "Engine/Core/Time.h"

class StepTimer
{
public:
    void Start(Time wait) { m_left = wait; }

    /// Runs down to zero. In the update after that it answers true, and starts again from `period`.
    bool Tick(Time delta, Time period)
    {
        if (m_left == Time())
        {
            m_left = period;
            return true;
        }
        m_left.CountDown(delta);
        return false;
    }

private:
    Time m_left;
};
