/*
 * Shows the shared list of modes with a back button after it, and opens the chosen mode or returns
 * to the main menu. The number of players is set when the fade down ends, before the base goes on
 * to the next state.
 */
#include "FrontEnd/Menus/GameStateMenuMultiplayer.h"

#include "FrontEnd/Menus/MenuMusic.h"
#include "Game/GameManager.h"
#include "Game/Sounds.h"

void GameStateMenuMultiplayer::OnEnter()
{
    ShowBackdrop("MULTIPLAYMENU");
    ShowHeader(TEXT_TWO_PLAYERS);
    ShowModeList();
    m_back.SetupAsBackButton(GetMenu(), ITEM_BACK);
    GetMenu().SetAnimations(kQuickAnimations);
    GetMenu().HighlightIndex(ITEM_ARCADE);
    ListenTo(ButtonRule::FirstOnly,
             {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_BACK, ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_DOWN});
    // The default back index is 0, with which the back button of the pad would choose the first
    // item instead.
    SetBackIndex(ITEM_BACK);
    StartMenuMusic();
}

void GameStateMenuMultiplayer::Select(StateContext& /*context*/)
{
    const int item = GetHighlightedIndex();
    PlaySound(item == ITEM_BACK ? SOUND_MENU_BACK : SOUND_MENU_FORWARD);
    if (item == ITEM_BACK)
        FadeDownTo(GAMESTATE_MENU);
    else
        OpenModeItem(item);
}

void GameStateMenuMultiplayer::OnFadedDown(StateContext& context)
{
    // Also on the way back: the main menu sets one player again.
    GameManager::GetInstance().SetNumPlayers(2);
    GameStateModeMenu::OnFadedDown(context);
}
