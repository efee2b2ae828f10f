/*
 * Fills the state machine with the concrete game states, one `CreateState` call for each type, and
 * does no loading itself. The call hands back the new state, so the two that work with the save
 * file get their device in the same statement. `PlanLoading` later asks the machine for the table
 * and minigame states by type, so this has to run before a plan for either is made.
 */
#include "App/GameStates.h"

#include "App/GameStateExit.h"
#include "App/GameStateLoading.h"
#include "FrontEnd/Menus/GameStateCredits.h"
#include "FrontEnd/Menus/GameStateLanguageSelect.h"
#include "FrontEnd/Menus/GameStateMenu.h"
#include "FrontEnd/Menus/GameStateMenuChallenge.h"
#include "FrontEnd/Menus/GameStateMenuMultiplayer.h"
#include "FrontEnd/Menus/GameStateMinigameSelect.h"
#include "FrontEnd/Menus/GameStateOptions.h"
#include "FrontEnd/Menus/GameStateSoundAndMusic.h"
#include "FrontEnd/Menus/GameStateSplash.h"
#include "FrontEnd/Menus/GameStateTitle.h"
#include "FrontEnd/Popups/GameStateFailedPopup.h"
#include "FrontEnd/Popups/GameStateMinigamePause.h"
#include "FrontEnd/Popups/GameStatePauseMenu.h"
#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "FrontEnd/Profiles/GameStateProfileCreate.h"
#include "FrontEnd/Profiles/GameStateProfileLoad.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "FrontEnd/Profiles/GameStateProfileSelect.h"
#include "FrontEnd/Results/GameStateEndOfMode.h"
#include "FrontEnd/Results/GameStateMinigameMultiplayerResults.h"
#include "FrontEnd/Results/GameStateMinigameObjectives.h"
#include "FrontEnd/Results/GameStateMinigameResults.h"
#include "FrontEnd/Results/GameStateMultiplayerResults.h"
#include "FrontEnd/Results/GameStateObjectives.h"
#include "FrontEnd/Results/GameStateTableResults.h"
#include "FrontEnd/Results/GameStateThemeResults.h"
#include "Game/StateMachine.h"
#include "Play/GameStateMinigame.h"
#include "Play/GameStateTable.h"

// `CreateState` takes the type as a template argument and makes an object of it, so it needs the
// full class and not a forward declaration. A further state therefore takes two changes here: the
// include of its header and a call in this list.
void CreateGameStates(StateMachine& machine, SaveDevice& saveDevice)
{
    machine.CreateState<GameStateSplash>();
    machine.CreateState<GameStateTitle>();
    machine.CreateState<GameStateMenu>();
    // The loading plans for a table and for a minigame call this state and the next one directly
    // to hand them their data.
    machine.CreateState<GameStateTable>();
    machine.CreateState<GameStateMinigame>();
    machine.CreateState<GameStateOptions>();
    machine.CreateState<GameStateMenuMultiplayer>();
    machine.CreateState<GameStateMenuChallenge>();
    machine.CreateState<GameStateMinigameSelect>();
    // The device is set as the state is created, so neither profile state can be reached through
    // the finished machine without one.
    machine.CreateState<GameStateProfileLoad>().SetSaveDevice(saveDevice);
    machine.CreateState<GameStateProfileSave>().SetSaveDevice(saveDevice);
    machine.CreateState<GameStateLoading>();
    machine.CreateState<GameStateLanguageSelect>();
    machine.CreateState<GameStateSoundAndMusic>();
    machine.CreateState<GameStateCredits>();
    machine.CreateState<GameStateProfileCreate>();
    machine.CreateState<GameStateProfileSelect>();
    machine.CreateState<GameStateObjectives>();
    machine.CreateState<GameStateTableResults>();
    machine.CreateState<GameStateThemeResults>();
    machine.CreateState<GameStateEndOfMode>();
    machine.CreateState<GameStateFailedPopup>();
    machine.CreateState<GameStatePauseMenu>();
    machine.CreateState<GameStateMinigameObjectives>();
    machine.CreateState<GameStateMinigameResults>();
    machine.CreateState<GameStateMultiplayerResults>();
    machine.CreateState<GameStateMinigamePause>();
    machine.CreateState<GameStateMinigameMultiplayerResults>();
    machine.CreateState<GameStateYESNOPopup>();
    machine.CreateState<GameStateExit>();
}
