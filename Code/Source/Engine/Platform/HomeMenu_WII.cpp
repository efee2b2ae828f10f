/*
 * Moves between the game and the Home menu. Update opens the menu on a press of HOME and from the
 * next call on runs it, handing it the remotes and acting on its choice. Render draws it only once
 * it has run. Open and Close are a pair: what one mutes and creates, the other restores and
 * deletes.
 */
#include "Engine/Platform/HomeMenu_WII.h"

#include "Console/HBM.h"
#include "Console/OS.h"
#include "Engine/Platform/GraphicsDevice_Platform.h"
#include "Engine/Platform/InputSystemWII.h"
#include "Engine/Platform/PowerReset_WII.h"
#include "Engine/Platform/SoundSystemWII.h"

#include <algorithm>

namespace
{
bool IsHomePressed(const Pad_WII& pad)
{
    // Tests the press and not the hold, so keeping HOME down does not count again.
    return pad.IsConnected() && (pad.GetKPADStatus().pressed & WPAD_HOME) != 0;
}
} // namespace

void HomeMenu_WII::Initialise()
{
    s_language = SCGetLanguage();
}

void HomeMenu_WII::Update()
{
    if (m_bInHomeMenu)
        Run();
    else if (std::ranges::any_of(InputSystemWII::GetInstance().GetWIIPads(), IsHomePressed))
        Open();
}

void HomeMenu_WII::Render()
{
    GXSetCopyClear(GXColour{});
    // The count is still 0 in the frame that opens the menu, when HBMCalc has not yet been called.
    if (m_bInHomeMenu && m_FrameCountSinceActive > 0)
        HBMDraw();
}

void HomeMenu_WII::Open()
{
    SoundSystemWII::GetInstance().Mute(true);
    HBMCreate(s_language);
    GFX::GraphicsDevice_Platform::ForceClearFrameBuffer();
    m_bInHomeMenu = true;
    m_FrameCountSinceActive = 0;
}

void HomeMenu_WII::Run()
{
    ++m_FrameCountSinceActive;
    HBMRemotes remotes;
    for (int channel = 0; channel < kWPADChannelCount; ++channel)
    {
        std::optional<KPADStatus>& remote = remotes[channel];
        // Reads the remote directly, not through the game's controllers, whose statuses and
        // ignored buttons play no part in the menu.
        remote = InputSystemWII::ReadRemote(channel);
        // What was pressed as the menu opened was meant for the game.
        if (remote && m_FrameCountSinceActive == 1)
            remote = KPADStatus{};
    }

    switch (HBMCalc(remotes))
    {
    case HBM_CHOICE_NONE:
        break;
    case HBM_CHOICE_RESUME:
        Close();
        break;
    case HBM_CHOICE_QUIT:
        PowerReset_WII::PrepareToSwitchOff();
        OSReturnToMenu();
    case HBM_CHOICE_RESTART:
        PowerReset_WII::PrepareToSwitchOff();
        OSRestart();
    }
}

void HomeMenu_WII::Close()
{
    HBMDelete();
    SoundSystemWII::GetInstance().Mute(false);
    // Sets the game's projection and position matrix again after the menu's drawing.
    GFX::GraphicsDevice_Platform::LoadScreenProjection();
    // Keeps the buttons used in the menu from reaching the game until they are let go.
    InputSystemWII::GetInstance().ClearControllers();
    GFX::GraphicsDevice_Platform::ForceClearFrameBuffer();
    m_bInHomeMenu = false;
}
