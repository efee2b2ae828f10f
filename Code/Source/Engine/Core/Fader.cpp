/*
 * Moves a level at a fixed rate and clamps it on its target.
 */
#include "Engine/Core/Fader.h"

namespace
{
constexpr float kUnitsPerSecond = 40.0f;
}

void Fader::FadeTo(float target)
{
    m_timer->Reset();
    m_target = target;
    m_rate = target >= m_level ? kUnitsPerSecond : -kUnitsPerSecond;
}

void Fader::Update()
{
    if (m_level == m_target)
        return;

    // The delta was measured by the previous update, so the first update after a Reset moves
    // nothing.
    m_level += m_rate * m_timer->GetLastTimeDelta().TimeInSecondsAsFloat();
    m_timer->UpdateTimer();

    const bool overshot = m_rate > 0.0f ? m_level > m_target : m_level < m_target;
    if (overshot)
        m_level = m_target;
}
