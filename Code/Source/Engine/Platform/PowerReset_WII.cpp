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
    if (!s_doPower && !s_doReset)
        return;

    if (!HomeMenu_WII::IsInHomeMenu())
        StopSoundAndPicture();
    if (s_doPower)
        OSShutdownSystem();
    if (HomeMenu_WII::IsInHomeMenu())
        FadeOutHomeMenu();
    OSRestart();
}

void PowerReset_WII::SetEnabled(bool enabled)
{
    if (!s_enabled)
    {
        OSSetResetCallback(ResetCallback);
        OSSetPowerCallback(PowerCallback);
    }
    s_enabled = enabled;
}

void PowerReset_WII::Force(bool power, bool reset)
{
    s_doPower = power;
    s_doReset = reset;
    Update();
}

void PowerReset_WII::PowerCallback()
{
    s_doPower |= s_enabled;
    ++s_powerPressedCount;
}

void PowerReset_WII::ResetCallback()
{
    s_doReset |= s_enabled;
    ++s_resetPressedCount;
}
