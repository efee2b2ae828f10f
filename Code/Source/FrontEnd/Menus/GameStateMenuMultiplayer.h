/// The menu of game modes for two players.
#pragma once

#include "FrontEnd/Menus/GameStateModeMenu.h"
#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"

class GameStateMenuMultiplayer : public GameStateModeMenu
{
public:
    static constexpr EGameState kState = GAMESTATE_MENUMULTIPLAYER;

    enum EItem : int
    {
        // Takes the first index after the items of the mode list, so the button has to be added to
        // the menu after they are.
        ITEM_BACK = NUM_MODE_ITEMS
    };

private:
    void OnEnter() override;
    void Select(StateContext& context) override;
    void OnFadedDown(StateContext& context) override;

    FrontEndMenuBeanButton m_back;
};
