/*
 * Moves a float along a pulse curve, working from the copy of the settings that `ApplySettings`
 * takes at each start or reset.
 */
#include "Engine/Animation/AnimPulse.h"

void AnimPulse::Initialise(const AnimPulseSettings& settings)
{
    m_settings = settings;
    Anim::Initialise(m_settings);
}

void AnimPulse::ApplySettings()
{
    m_current = m_settings;
    Write(m_current.from);
}

bool AnimPulse::Update(Time delta)
{
    // Taken before the step, so the value written is that of the time before `delta`.
    const float lambda = GetTimeLambda();
    const bool finished = StepClock(delta);
    Write(finished ? m_current.from : GetPulseValue(m_current.style, lambda, m_current.from, m_current.to));
    return finished;
}

void AnimPulse::Write(float value) const
{
    if (m_current.target)
        *m_current.target = value;
}
