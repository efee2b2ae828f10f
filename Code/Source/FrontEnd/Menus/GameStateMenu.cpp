/*
 * Builds the main menu from the shared list of modes and two lines of its own, and fades down to
 * the screen for the chosen item. The two-player and options lines are handled here, and the rest
 * go to OpenModeItem.
 */
#include "FrontEnd/Menus/GameStateMenu.h"

#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/Profiles/GameStateProfileSelect.h"
#include "Game/GameManager.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

namespace
{
constexpr MenuAnimations kAnimations{kSweepAnimations.flyIn, {1200.0f, 500, 20}, kGentlePulse};
}

void GameStateMenu::OnEnter()
{
    ShowBackdrop("TITLEMENU");
    ShowHeader(TEXT_MAIN_MENU);
    GameManager& manager = GameManager::GetInstance();
    // Without an active profile the screen stops at the backdrop and header, and the number of
    // players and the music are left as they are.
    if (!manager.HasActiveProfile())
        return;

    ShowModeList();
    AddLine(m_twoPlayers, TEXT_TWO_PLAYERS);
    AddLine(m_options, TEXT_OPTIONS);
    GetMenu().SetAnimations(kAnimations);
    GetMenu().HighlightIndex(ITEM_ARCADE);
    GetMenu().StartAnimationFlyIn();
    ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_DOWN});

    StateMachine::GetInstance().GetGameState<GameStateProfileSelect>().ResetHasDeleted();
    manager.SetNumPlayers(1);
    StartMenuMusic();
}

void GameStateMenu::OnButton(StateContext& context, EActionType button)
{
    GameStateModeMenu::OnButton(context, button);
    if (button == ACTIONTYPE_MENU_SELECT)
        PlaySound(SOUND_MENU_FORWARD);
}

void GameStateMenu::Select(StateContext& /*context*/)
{
    PlaySound(SOUND_MENU_FORWARD);
    // The own items are numbered from NUM_MODE_ITEMS upwards, so a lower index belongs to the mode
    // list.
    const int item = GetHighlightedIndex();
    if (item == ITEM_TWO_PLAYERS)
        FadeDownTo(GAMESTATE_MENUMULTIPLAYER);
    else if (item == ITEM_OPTIONS)
        FadeDownTo(GAMESTATE_OPTIONS);
    else
        OpenModeItem(item);

    // For these two items the lines stay in place during the fade; for the others they fly out.
    if (item != ITEM_MINIGAMES && item != ITEM_TWO_PLAYERS)
        GetMenu().StartAnimationFlyOut();
}
