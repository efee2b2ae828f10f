/// The credits, which roll until the player goes back to the options.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndCreditRoll.h"
#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"

class GameStateCredits : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_CREDITS;

private:
    void OnEnter() override;
    void Select(StateContext& context) override;

    // The base keeps only pointers to the widgets handed to Show, so they are members here and
    // must outlive the time on screen.
    FrontEndCreditRoll m_roll;
    FrontEndPanel m_topOverlay;
    FrontEndPanel m_bottomOverlay;
    // Holds the back button alone, so the highlight has nowhere else to go.
    FrontEndMenuGroup m_menu;
    FrontEndMenuBeanButton m_back;
};
