/// The main menu: the game modes for one player, the two-player menu and the options.
#pragma once

#include "FrontEnd/Menus/GameStateModeMenu.h"

class GameStateMenu : public GameStateModeMenu
{
public:
    static constexpr EGameState kState = GAMESTATE_MENU;

    enum EItem : int
    {
        ITEM_TWO_PLAYERS = NUM_MODE_ITEMS,
        ITEM_OPTIONS
    };

private:
    void OnEnter() override;
    void OnButton(StateContext& context, EActionType button) override;
    void Select(StateContext& context) override;

    FrontEndMenuSelectableText m_twoPlayers;
    FrontEndMenuSelectableText m_options;
};
