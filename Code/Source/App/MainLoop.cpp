#include "App/MainLoop.h"

#include "App/Game.h"
#include "Console/VI.h"
#include "Engine/Platform/FileWII.h"
#include "Engine/Platform/HomeMenu_WII.h"
#include "Engine/Platform/PowerReset_WII.h"
#include "Engine/Platform/ROMFont_WII.h"
#include "Game/StateMachine.h"

namespace
{
const char* GetDiscErrorMessage(SoundSystemWII::EStreamError error)
{
    switch (error)
    {
    case SoundSystemWII::STREAMERROR_NO_DISC:
        return FileWII::GetNoDiskMessage();
    case SoundSystemWII::STREAMERROR_WRONG_DISC:
        return FileWII::GetWrongDiskMessage();
    case SoundSystemWII::STREAMERROR_RETRY:
        return FileWII::GetRetryMessage();
    default:
        return FileWII::GetFatalErrorMessage();
    }
}
} // namespace

void MainLoop::Run()
{
    while (RunFrame() != GFX::GraphicsDevice::FRAMEACTION_QUIT && m_game.IsRunning())
    {}
}

GFX::GraphicsDevice::EFrameAction MainLoop::RunFrame()
{
    PowerReset_WII::Update();

    const SoundSystemWII::EStreamError error = SoundSystemWII::GetInstance().GetStreamError();
    const bool discError = error != SoundSystemWII::STREAMERROR_NONE;
    if (!discError)
        HomeMenu_WII::Update();
    MuteForDiscError(discError);

    const GFX::GraphicsDevice::EFrameAction action = m_device.PreUpdate();
    const bool draw = action == GFX::GraphicsDevice::FRAMEACTION_UPDATE_AND_DRAW;
    if (draw || action == GFX::GraphicsDevice::FRAMEACTION_UPDATE)
    {
        const Picture picture = RunGameOrHomeMenu(draw);
        if (!discError)
            Show(picture);
    }

    if (discError)
        GFX::ROMFont_WII::RenderString(GetDiscErrorMessage(error));
    return action;
}

/// The Home menu keeps the sound muted for itself, and brings it back when it closes.
void MainLoop::MuteForDiscError(bool discError)
{
    if (discError == m_mutedForDiscError)
        return;
    m_mutedForDiscError = discError;
    if (discError || !HomeMenu_WII::IsInHomeMenu())
        SoundSystemWII::GetInstance().Mute(discError);
}

/// A fade does not darken the picture, so the steps between two screens would flash up whatever state they pass
/// through, or the bare white of the clear colour. The old screen stays up until the new one is ready.
MainLoop::Picture MainLoop::RunGameOrHomeMenu(bool draw)
{
    if (HomeMenu_WII::IsInHomeMenu())
    {
        m_game.ResetTimer();
        HomeMenu_WII::Render();
        return Picture::New;
    }

    m_game.Update();
    if (StateMachine::GetInstance().IsBetweenScreens())
        return Picture::Kept;
    if (draw)
        m_game.Render();
    return Picture::New;
}

void MainLoop::Show(Picture picture)
{
    if (picture == Picture::New)
        m_device.PostUpdate();
    else
        VIWaitForRetrace();
}
