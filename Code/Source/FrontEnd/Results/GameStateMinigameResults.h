/// The pop-up at the end of a player's turn at a minigame: the beans grabbed and the medal for them.
#pragma once

#include "FrontEnd/Results/GameStateResultsBase.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"
#include "FrontEnd/Widgets/FrontEndSheet.h"

/// It pops in the step of the choice. The play state, not the pop-up, asks before quitting.
class GameStateMinigameResults : public GameStateResultsBase
{
public:
    static constexpr EGameState kState = GAMESTATE_MINIGAMERESULTS;

    GameStateMinigameResults() { m_isPopup = true; }

    void SetContextualAmountGrabbed(int amount) { m_amountGrabbed = amount; }
    /// LOCKSTATE_LOCKED for no medal.
    void SetContextualResult(ETableLockState medal) { m_medal = medal; }

private:
    void OnEnter() override;
    void Select(StateContext& context) override;

    void SetupChoices();

    FrontEndPanel m_panel;
    FrontEndSheet m_sheet;
    int m_amountGrabbed = 0;
    ETableLockState m_medal = LOCKSTATE_LOCKED;
};
