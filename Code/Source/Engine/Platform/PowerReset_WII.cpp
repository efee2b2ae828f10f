/*
 * Records button presses in callbacks and leaves the shutdown or restart to Update. Force takes
 * the same path by setting the flags itself.
 */
#include "Engine/Platform/PowerReset_WII.h"

#include "Console/HBM.h"
#include "Console/OS.h"
#include "Console/VI.h"
#include "Engine/Platform/HomeMenu_WII.h"
#include "Engine/Sound/SoundSystem.h"

namespace
{
void StopSoundAndPicture()
{
    SoundSystem::GetInstance().Terminate();
    VISetBlack(true);
    VIFlush();
    VIWaitForRetrace();
}

void FadeOutHomeMenu()
{
    HBMStartBlackOut();
    while (HBMCalc({}) == HBM_CHOICE_NONE)
        continue;
}
} // namespace

void PowerReset_WII::Initialise()
{
    SetEnabled(true);
}

void PowerReset_WII::Update()
{
    if (!m_bDoPower && !m_bDoReset)
        return;

    // In the Home menu the sound and picture are left alone here, and a restart fades the menu out
    // instead.
    if (!HomeMenu_WII::IsInHomeMenu())
        StopSoundAndPicture();
    PrepareToSwitchOff();
    // Power comes first, so it wins when both are pending.
    if (m_bDoPower)
        OSShutdownSystem();
    if (HomeMenu_WII::IsInHomeMenu())
        FadeOutHomeMenu();
    OSRestart();
}

void PowerReset_WII::SetEnabled(bool enabled)
{
    // Disabling leaves the callbacks in place, which is how presses still get counted.
    if (!m_bEnabled)
    {
        OSSetResetCallback(ResetCallback);
        OSSetPowerCallback(PowerCallback);
    }
    m_bEnabled = enabled;
}

void PowerReset_WII::Force(bool power, bool reset)
{
    m_bDoPower = power;
    m_bDoReset = reset;
    Update();
}

void PowerReset_WII::PrepareToSwitchOff()
{
    if (s_beforeSwitchingOff)
        s_beforeSwitchingOff();
}

void PowerReset_WII::PowerCallback()
{
    // The OR keeps a press that is already pending when another comes while disabled.
    m_bDoPower |= m_bEnabled;
    ++m_PowerButtonPressedCount;
}

void PowerReset_WII::ResetCallback()
{
    m_bDoReset |= m_bEnabled;
    ++m_ResetButtonPressedCount;
}
