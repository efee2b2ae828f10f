/*
 * Scales a sprite along a pulse curve, with the settings copied at the last start or reset.
 */
#include "Engine/Animation/AnimSpriteSizePulse.h"

#include "GFX/RenderableSprite.h"

void AnimSpriteSizePulse::Initialise(const AnimSpriteSizePulseSettings& settings)
{
    m_settings = settings;
    Anim::Initialise(m_settings);
}

void AnimSpriteSizePulse::ApplySettings()
{
    m_current = m_settings;
    SetScale(m_current.from);
}

bool AnimSpriteSizePulse::Update(Time delta)
{
    // Read before the clock moves, so the scale shown trails the clock by one update.
    const float lambda = GetTimeLambda();
    const bool finished = StepClock(delta);
    SetScale(finished ? m_current.from : GetPulseValue(m_current.style, lambda, m_current.from, m_current.to));
    return finished;
}

void AnimSpriteSizePulse::SetScale(float scale) const
{
    // Without an initialised sprite the write is skipped, but the clock still runs to its end.
    if (m_current.sprite && m_current.sprite->IsInitialised())
        m_current.sprite->GetSprite().SetScale(scale);
}
