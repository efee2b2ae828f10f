/*
 * Steers a round of play through its states, from the intro to the results, and leaves what
 * happens in them to the derived class. Update either steps a fade, and at its end carries out the
 * stored action, or calls the handler of the current play state. A screen opened through Push is
 * remembered in m_pushed and handed to the handler once, in the first step after it has closed.
 * The ways out set loadTarget and go by the loading screen, saving first where progress is
 * unsaved.
 */
#include "Play/GameStatePlay.h"

#include "Engine/Effects/EffectManager.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Sound/SoundSystem.h"
#include "FrontEnd/Popups/GameStatePauseBase.h"
#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "Game/GameManager.h"
#include "Game/Sounds.h"

#include <utility>

namespace
{
EPauseChoice GetPauseChoice(EGameState menu)
{
    // The cast is not checked, so the menu given in PauseSetup must derive from
    // GameStatePauseBase.
    return static_cast<GameStatePauseBase&>(StateMachine::GetInstance().GetGameState(menu)).GetContextualReply();
}
} // namespace

void GameStatePlay::Enter(StateContext& context)
{
    GameState::Enter(context);
    m_pushed = GAMESTATE_NONE;
    m_countdown.Initialise();
    SetGameState(GameContext::PLAYSTATE_INTRO);
}

void GameStatePlay::Leave()
{
    EffectManager::GetInstance().StopAll();
    SoundSystem::GetInstance().StopAndUnloadAllStreams();
    m_countdown.Terminate();
    SetGameState(GameContext::PLAYSTATE_NONE);
    GameState::Leave();
}

void GameStatePlay::Update(StateContext& context)
{
    GameState::Update(context);
    if (m_fadePhase == FADEPHASE_RUNNING)
    {
        UpdatePlayState();
    }
    else if (StepFade())
    {
        m_fadePhase = FADEPHASE_RUNNING;
        // The phase is set and the stored action taken out before the call, so an action may start
        // a fade of its own without losing it. After a plain FadeUp there is nothing to call.
        if (const auto action = std::exchange(m_afterFade, nullptr))
            action();
    }
}

void GameStatePlay::SetGameState(GameContext::EGameState state)
{
    m_prompt.Hide();
    if (state == GameContext::PLAYSTATE_321GO)
    {
        m_countdown.Rewind();
        PlaySound(SOUND_COUNTDOWN);
    }
    else if (state == GameContext::PLAYSTATE_PAUSED)
    {
        SoundSystem::GetInstance().PauseAll();
    }
    GameState::SetGameState(state);
}

bool GameStatePlay::IsPassingThrough() const
{
    return m_fadePhase != FADEPHASE_RUNNING || m_gameContext.GetGameState() == GameContext::PLAYSTATE_INTRO;
}

void GameStatePlay::UpdatePlayState()
{
    // Cleared before the handler runs, so the handler is told of a closed screen once and may push
    // another.
    const EGameState popped = std::exchange(m_pushed, GAMESTATE_NONE);
    switch (m_gameContext.GetGameState())
    {
    case GameContext::PLAYSTATE_INTRO:
        UpdateIntro(popped);
        break;
    case GameContext::PLAYSTATE_FLYBY:
        UpdateFlyBy();
        break;
    case GameContext::PLAYSTATE_321GO:
        Update321GO();
        break;
    case GameContext::PLAYSTATE_PLAYING:
        // Without a pointer controller the step is skipped, and play stands still.
        if (const Controller* remote = InputSystem::GetInstance().FindController(CONTROLLERTYPE_POINTER))
            UpdatePlaying(*remote);
        break;
    case GameContext::PLAYSTATE_PAUSED:
        UpdatePaused(popped);
        break;
    case GameContext::PLAYSTATE_RESULTS:
        UpdateResults(popped);
        break;
    case GameContext::PLAYSTATE_FAILED:
        UpdateFailed();
        break;
    case GameContext::PLAYSTATE_NONE:
        break;
    }
}

void GameStatePlay::Update321GO()
{
    if (m_countdown.Update())
        SetGameState(GameContext::PLAYSTATE_PLAYING);
    // The table already moves during the count, though UpdatePlaying takes no input until it is
    // over.
    UpdateTable();
}

/// The pause menu comes back after everything that it leads to, except a question that is answered with yes.
void GameStatePlay::UpdatePaused(EGameState popped)
{
    // With no popped screen, as on the first step of a pause, the menu is pushed. WasConfirmed
    // comes after the test for the popup, because it could otherwise read the answer to an older
    // question. After a yes, the menu's last reply is read again to tell what was being asked.
    if (popped == m_pause.menu)
        CarryOutPauseChoice();
    else if (popped != GAMESTATE_YESNOPOPUP || !WasConfirmed())
        Push(m_pause.menu);
    else if (GetPauseChoice(m_pause.menu) == PAUSECHOICE_QUIT)
        Quit();
    else
        Restart();
}

void GameStatePlay::CarryOutPauseChoice()
{
    switch (GetPauseChoice(m_pause.menu))
    {
    case PAUSECHOICE_RESUME:
        Resume();
        break;
    case PAUSECHOICE_RESTART:
        Push<GameStateYESNOPopup>().SetupYESNOPopup(GetText(TEXT_RESTART_QUESTION), GetText(m_pause.restartTitle),
                                                    YESNO_NO, GameStateYESNOPopup::POPUPSIZE_ORANGE);
        break;
    case PAUSECHOICE_OBJECTIVES:
        ReviewObjectives();
        break;
    case PAUSECHOICE_QUIT:
        AskToQuit();
        break;
    }
}

void GameStatePlay::Resume()
{
    SetGameState(GameContext::PLAYSTATE_PLAYING);
    SoundSystem::GetInstance().ResumeAll();
}

void GameStatePlay::Restart()
{
    SetGameState(GameContext::PLAYSTATE_INTRO);
}

void GameStatePlay::Push(EGameState screen)
{
    StateMachine::GetInstance().PushState(screen);
    m_pushed = screen;
}

void GameStatePlay::FadeDownThen(std::function<void()> action)
{
    // Only one action is kept; a second call before the fade ends replaces the first.
    m_afterFade = std::move(action);
    FadeDown();
}

void GameStatePlay::LeaveFor(EGameState loadTarget)
{
    FadeDownThen([loadTarget] { LeaveAtOnceFor(loadTarget); });
}

void GameStatePlay::LeaveAtOnceFor(EGameState loadTarget)
{
    StateMachine& machine = StateMachine::GetInstance();
    // Set before the branch, because both ways end at the loading screen, which needs the target.
    machine.GetStateContext().loadTarget = loadTarget;
    if (GameManager::GetInstance().HasUnsavedProgress())
        SaveAndGoTo(GAMESTATE_LOADING);
    else
        machine.SetNextState(GAMESTATE_LOADING);
}

void GameStatePlay::AskToQuit()
{
    Push<GameStateYESNOPopup>().SetupQuitQuestion();
}

bool GameStatePlay::WasConfirmed()
{
    return GetState<GameStateYESNOPopup>().GetContextualReply() == YESNO_YES;
}

void GameStatePlay::Quit()
{
    PlaySound(SOUND_QUIT);
    LeaveFor(GAMESTATE_MENU);
}

bool GameStatePlay::WasStartReleased()
{
    return InputSystem::GetInstance().GetController(0).IsActionReleased(ACTIONTYPE_START);
}

bool GameStatePlay::IsAnotherPlayerWaiting()
{
    const GameManager& manager = GameManager::GetInstance();
    // Players count from 0: with two of them, 0 + 1 < 2 holds for the first, and 1 + 1 < 2 fails
    // for the last.
    return manager.GetPlayer() + 1 < manager.GetNumPlayers();
}

void GameStatePlay::RestartMusic(ETableTheme theme)
{
    SoundSystem::GetInstance().StopAndUnloadAllStreams();
    SoundSystem::GetInstance().PlayStream(s_pMusicFilenames[theme], true);
}
