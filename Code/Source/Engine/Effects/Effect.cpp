/*
 * Carries an effect through its states: settings make it pending, starting makes it active, and
 * terminating takes it out of the manager.
 */
#include "Engine/Effects/Effect.h"

#include "Engine/Effects/EffectManager.h"

Effect::~Effect()
{
    // Named in full because derived parts are already gone when a base destructor runs.
    Effect::Terminate();
}

void Effect::Initialise()
{
    m_initialised = true;
    m_handle = kNoHandle;
}

void Effect::Initialise(const EffectSettings& settings)
{
    Initialise();
    SetupEffect(settings);
}

void Effect::SetupEffect(const EffectSettings& settings)
{
    m_settings = settings;
    m_clock.SetSettings(settings);
    m_pending = true;
}

void Effect::Terminate()
{
    EffectManager::GetInstance().m_running.Forget(*this);
    m_active = false;
    m_initialised = false;
}

void Effect::Start()
{
    Reset();
    m_pending = false;
    m_active = true;
}
