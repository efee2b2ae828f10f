/// The briefing before a minigame: how many beans earn each medal.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Replies.h"
#include "FrontEnd/Widgets/FrontEndButtonRow.h"
#include "FrontEnd/Widgets/FrontEndSheet.h"

// Takes the medal thresholds in and hands the player's decision out. The setters have to run
// before the state is entered, because the texts are built once in OnEnter.
class GameStateMinigameObjectives : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_MINIGAMEOBJECTIVES;

    GameStateMinigameObjectives() { m_isPopup = true; }

    void SetContextualMedalBeanCriteria(int gold, int silver, int bronze);
    void SetNumBeansOnTable(int beans) { m_beansOnTable = beans; }
    EBriefingChoice GetDirection() const { return m_direction; }

private:
    void OnEnter() override;
    void OnButton(StateContext& context, EActionType button) override;
    void Select(StateContext& context) override;

    // The upper end is a long long so that one less than a threshold cannot overflow.
    void AddMedal(ETableLockState medal, float y, int fewestBeans, long long mostBeans);
    void Close(StateContext& context, EBriefingChoice direction);

    FrontEndSheet m_sheet;
    FrontEndButtonRow m_buttons;
    int m_gold = 0;
    int m_silver = 0;
    int m_bronze = 0;
    int m_beansOnTable = 0;
    // Entering does not reset it, so it keeps the last visit's answer until Close runs again.
    EBriefingChoice m_direction = BRIEFINGCHOICE_BACK;
};
