/*
 * Keeps the clock and the two flags that timed animations share, and leaves the value itself to
 * the derived class.
 */
#include "Engine/Animation/Anim.h"

#include "Engine/Animation/AnimationSystem.h"

Anim::~Anim()
{
    Terminate();
}

void Anim::Initialise(const AnimSettings& settings)
{
    m_clock.SetSettings(settings);
    m_initialised = true;
}

void Anim::Terminate()
{
    // Leaves the running set first, so that the system does not go on updating a destroyed
    // animation.
    AnimationSystem::GetInstance().m_running.Forget(*this);
    m_active = false;
    m_initialised = false;
}

void Anim::Start()
{
    Reset();
    m_active = m_initialised;
}

void Anim::Reset()
{
    if (!m_initialised)
        return;
    m_clock.Reset();
    ApplySettings();
}
