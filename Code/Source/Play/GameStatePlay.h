/// What playing a table and playing a minigame share: the course from briefing to results, the pause, and the way out.
#pragma once

#include "Game/GameState.h"
#include "Game/LanguageStrings.h"
#include "Game/StateMachine.h"
#include "Play/Countdown.h"
#include "Play/TurnPrompt.h"

#include <functional>

class Controller;

/// Each step goes to the handler of the current play state. A handler that wants a screen's reply calls `Push`; it is
/// next called when that screen has popped, and is told which one it was.
class GameStatePlay : public GameState
{
public:
    void Enter(StateContext& context) override;
    void Leave() override;
    void Update(StateContext& context) override;
    void SetGameState(GameContext::EGameState state) override;
    bool IsPassingThrough() const override;

protected:
    /// How the two kinds of play differ when they are paused.
    struct PauseSetup
    {
        EGameState menu;
        ELanguageStrings restartTitle;
    };

    explicit GameStatePlay(const PauseSetup& pause) : m_pause(pause) {}

    /// `popped` is the screen that has just come back, or GAMESTATE_NONE.
    virtual void UpdateIntro(EGameState popped) = 0;
    virtual void UpdateFlyBy() = 0;
    virtual void UpdatePlaying(const Controller& remote) = 0;
    virtual void UpdateResults(EGameState popped) = 0;
    virtual void UpdateFailed() {}
    /// Steps the current player's table.
    virtual void UpdateTable() = 0;

    /// The pause menu's choices.
    virtual void Resume();
    virtual void Restart();
    virtual void ReviewObjectives() = 0;

    template <typename State>
    static State& GetState()
    {
        return StateMachine::GetInstance().GetGameState<State>();
    }

    void Push(EGameState screen);
    /// Pushes the screen, and returns it to be filled before it is entered.
    template <typename State>
    State& Push()
    {
        Push(State::kState);
        return GetState<State>();
    }

    /// Play stands still until the fade is over.
    void FadeDownThen(std::function<void()> action);
    /// Fades down, and leaves for the loading screen. Progress that has not been saved is saved on the way.
    void LeaveFor(EGameState loadTarget);
    /// The same without a fade.
    static void LeaveAtOnceFor(EGameState loadTarget);

    void AskToQuit();
    /// The answer to the question that has just popped.
    static bool WasConfirmed();
    void Quit();

    static bool WasStartReleased();
    static bool IsAnotherPlayerWaiting();
    static void RestartMusic(ETableTheme theme);

    TurnPrompt m_prompt;

private:
    void UpdatePlayState();
    void Update321GO();
    void UpdatePaused(EGameState popped);
    void CarryOutPauseChoice();

    PauseSetup m_pause;
    Countdown m_countdown;
    EGameState m_pushed = GAMESTATE_NONE;
    std::function<void()> m_afterFade;
};
