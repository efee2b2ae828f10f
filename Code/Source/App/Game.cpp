/*
 * Drives the application through its modes: the mini loader first, then the state machine, and
 * after Terminate neither is updated or drawn. In the state machine's mode, Update runs fixed
 * steps until the stepped time is less than kStep behind the clock. UpdateMiniLoad makes the
 * change between the two, and only there are the game states created. The renderer, timer and save
 * device belong to the caller and must outlive the game.
 */
#include "App/Game.h"

#include "App/GameStates.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/System.h"
#include "Engine/Core/Timer.h"
#include "Engine/Effects/EffectManager.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/PowerReset_WII.h"
#include "Engine/Platform/SaveDevice_WII.h"
#include "Engine/Platform/SoundSystemWII.h"
#include "Engine/Resources/ResourceManager.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "GFX/Renderer.h"
#include "Game/GameManager.h"
#include "Game/SaveFile.h"
#include "Game/StateMachine.h"

namespace
{
/// Whatever a screen has shown must still be there at the next start, however the program is ended.
void SaveBeforeSwitchingOff()
{
    StateMachine::GetInstance().GetGameState<GameStateProfileSave>().WriteBeforeSwitchingOff();
}
} // namespace

void Game::Initialise()
{
    m_mode = Mode::MiniLoad;
    m_steppedTime = m_timer.CurrentTimeGet();
    m_random.SetSeed(0);

    FileSystem::GetInstance().Initialise(FileSystem::MODE_PLAIN);
    GameManager::GetInstance().Initialise();
    SoundSystem::GetInstance().Initialise();
    SoundSystem::GetInstance().SetStreamVolume(GameOptions().musicVolume);

    InitialiseGameOptions();
    m_miniLoad.Enter();
}

void Game::Terminate()
{
    // From here on IsRunning is false, Update does nothing and Render draws an empty scene.
    m_mode = Mode::Stopped;
    StateMachine::GetInstance().Terminate();
    AnimationSystem::GetInstance().StopAll();
    EffectManager::GetInstance().StopAll();
    Language::GetInstance().Terminate();
    SoundSystem::GetInstance().Terminate();
    ResourceManager::GetInstance().ClearAll();
}

void Game::Update()
{
    if (m_mode == Mode::MiniLoad)
        UpdateMiniLoad();
    else if (m_mode == Mode::StateMachine)
        UpdateStateMachine();
}

void Game::Render()
{
    m_renderer.BeginScene();
    if (m_mode == Mode::MiniLoad)
        m_miniLoad.Render(m_renderer);
    else if (m_mode == Mode::StateMachine)
        StateMachine::GetInstance().Render(m_renderer);
    m_renderer.EndScene();
}

void Game::ResetTimer()
{
    m_timer.Reset();
    // The stepped time must follow the clock's reset, or the next update would measure its backlog
    // from a time before it.
    m_steppedTime = m_timer.CurrentTimeGet();
}

/// The device makes the first save file from the image that it is given here, so that file has the console's language.
void Game::InitialiseGameOptions()
{
    GameManager& manager = GameManager::GetInstance();
    GameOptions options = manager.GetOptions();
    options.language = System::GetInstance().GetSystemLanguage(System::SYSTEMLOCALE_EUROPEAN);
    // The languages themselves are loaded later by the mini loader, which then sets this option
    // again, with true.
    manager.SetOptions(options, false);
    m_saveDevice.SetSaveGame(Helper_GenerateGameSave().bytes);
}

void Game::InitialiseStateMachine()
{
    StateMachine& machine = StateMachine::GetInstance();
    CreateGameStates(machine, m_saveDevice);
    // Registered after CreateGameStates, since the callback looks up one of the machine's states.
    PowerReset_WII::SetBeforeSwitchingOff(SaveBeforeSwitchingOff);
    machine.Initialise(GAMESTATE_LOADING, m_timer.CurrentTimeGet(), m_random);
    // The loading state reads this when it makes its plan, and moves on to it when the plan is
    // done.
    machine.GetStateContext().loadTarget = GAMESTATE_SPLASH;
}

void Game::UpdateMiniLoad()
{
    if (!m_miniLoad.Update())
        return;
    m_miniLoad.Leave();
    InitialiseStateMachine();
    m_mode = Mode::StateMachine;
}

void Game::UpdateStateMachine()
{
    // Sound and saving are updated once a frame, even when no step is due.
    SoundSystem::GetInstance().Update();
    m_saveDevice.Update();

    const Time now = m_timer.FindCurrentTime();
    // With the clock 40 ahead of the stepped time, two steps of 15 run and the remaining 10 count
    // towards the next frame; with 10 ahead, none runs. Only the frame's first step passes true to
    // UpdateControllers.
    for (bool first = true; now - m_steppedTime >= kStep; first = false)
    {
        m_steppedTime += kStep;
        UpdateControllers(first);
        EffectManager::GetInstance().Update(kStep);
        AnimationSystem::GetInstance().Update(kStep);
        StateMachine::GetInstance().Update(kStep);
    }
}

/// While a disc error covers the screen, the player cannot act on what is under it.
void Game::UpdateControllers(bool firstStepOfFrame)
{
    if (SoundSystemWII::GetInstance().GetStreamError() == SoundSystemWII::STREAMERROR_NONE)
        InputSystem::GetInstance().Update(firstStepOfFrame);
}
