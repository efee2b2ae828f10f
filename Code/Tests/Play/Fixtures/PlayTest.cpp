/*
 * Builds the states that surround play and gives the tests short ways to work them. Everything
 * rests on WaitUntil, which steps the machine until a condition holds; the helpers here set inputs
 * on the pointer or look at the current state between steps. Play starts from and ends in the idle
 * loading state.
 */
#include "Tests/Play/Fixtures/PlayTest.h"

#include "FrontEnd/Popups/GameStateFailedPopup.h"
#include "FrontEnd/Popups/GameStateMinigamePause.h"
#include "FrontEnd/Popups/GameStatePauseMenu.h"
#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "FrontEnd/Results/GameStateEndOfMode.h"
#include "FrontEnd/Results/GameStateMinigameMultiplayerResults.h"
#include "FrontEnd/Results/GameStateMinigameObjectives.h"
#include "FrontEnd/Results/GameStateMinigameResults.h"
#include "FrontEnd/Results/GameStateMultiplayerResults.h"
#include "FrontEnd/Results/GameStateObjectives.h"
#include "FrontEnd/Results/GameStateTableResults.h"
#include "FrontEnd/Results/GameStateThemeResults.h"

PlayTest::PlayTest()
{
    CreateStates<GameStateTable, GameStateObjectives, GameStatePauseMenu, GameStateFailedPopup, GameStateTableResults,
                 GameStateMultiplayerResults, GameStateThemeResults, GameStateEndOfMode>();
    CreateStates<GameStateMinigame, GameStateMinigameObjectives, GameStateMinigamePause, GameStateMinigameResults,
                 GameStateMinigameMultiplayerResults>();
    CreateStates<GameStateYESNOPopup, GameStateProfileSave, IdleState<GAMESTATE_LOADING>>();

    m_manager.SetActiveProfile(0);
    m_manager.SetProcessLoadSave(false);
    // The middle of the screen, which keeps the cannon upright. At 0 it would turn to the left.
    m_pointer.Set(ACTIONTYPE_AIM_X, 400);
    Start(GAMESTATE_LOADING);
}

void PlayTest::WaitFor(EGameState state)
{
    // Returns after settling if the state is already the current one. To see a screen come back, a
    // test must first wait for the one in between.
    WaitUntil([&] { return GetState() == state; });
    Settle();
}

void PlayTest::Hold(EActionType action, int steps)
{
    m_pointer.Set(action, ControllerInput::kButtonDown);
    // Together with the step after the release this makes steps + 1, so a plain Hold runs two.
    Step(steps);
    m_pointer.Set(action, 0);
    Step();
}

void PlayTest::Choose(std::initializer_list<EActionType> moves)
{
    // Without moves the entry already marked is chosen.
    Press(moves);
    Tap(kSelect);
}

PlayTest::Exit PlayTest::WaitForExit()
{
    bool saved = false;
    WaitUntil([&] {
        // The save screen is only passed through, so it has to be noted on the way; at the end
        // nothing of it is left in the state.
        saved = saved || GetState() == GAMESTATE_PROFILESAVE;
        return GetState() == GAMESTATE_LOADING;
    });
    // Nothing is really written here, so the progress is marked by hand. The next exit in the same
    // test then tells only of what was earned since.
    if (saved)
        m_manager.MarkProgressSaved();
    return {m_machine.GetStateContext().loadTarget, saved};
}
