/*
 * Moves a float from one end to the other, using the settings copied at the last start or reset.
 */
#include "Engine/Animation/AnimRamp.h"

#include "Engine/Core/Maths.h"

void AnimRamp::Initialise(const AnimRampSettings& settings)
{
    m_settings = settings;
    Anim::Initialise(m_settings);
}

void AnimRamp::ApplySettings()
{
    m_current = m_settings;
    Write(m_current.from);
}

bool AnimRamp::Update(Time delta)
{
    const float lambda = GetTimeLambda();
    const bool finished = StepClock(delta);
    // The lambda was taken before the step and may fall short of 1, so the end value is written
    // outright.
    if (finished)
        Write(m_current.to);
    else if (m_current.style == RAMPSTYLE_COSINE)
        Write(Maths_InterpolateSine(lambda, m_current.from, m_current.to));
    else
        Write(Maths_Interpolate(lambda, m_current.from, m_current.to));
    return finished;
}

void AnimRamp::Write(float value) const
{
    if (m_current.target)
        *m_current.target = value;
}
