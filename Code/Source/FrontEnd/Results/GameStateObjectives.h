/// The briefing before a table, which can also be looked at again from the pause menu.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Replies.h"
#include "FrontEnd/Results/TableExhibits.h"
#include "FrontEnd/Results/TableObjectives.h"
#include "FrontEnd/Widgets/FrontEndButtonRow.h"
#include "FrontEnd/Widgets/FrontEndSheet.h"

/// It keeps its objectives after it is left, for the pause menu's sake.
class GameStateObjectives : public GameStateFrontEndBase, public TableObjectives
{
public:
    static constexpr EGameState kState = GAMESTATE_OBJECTIVES;

    void Update(StateContext& context) override;

    /// The next visit offers only the way back.
    void SetFromIngame() { m_fromIngame = true; }
    EBriefingChoice GetContextualReply() const { return m_reply; }

private:
    void OnEnter() override;
    void OnFadedUp() override;
    void OnButton(StateContext& context, EActionType button) override;
    void Select(StateContext& context) override;

    void SetupButtons();
    void SetupCupObjectives();
    void SetupTimedObjectives(EGameMode mode);
    void AddRow(int row, std::wstring_view text, const TextLayout& layout, float numberY);

    FrontEndButtonRow m_buttons;
    TableExhibits m_exhibits;
    /// The rows fly in and out; the rest stands still.
    FrontEndSheet m_rows;
    FrontEndSheet m_captions;
    bool m_fromIngame = false;
    EBriefingChoice m_reply = BRIEFINGCHOICE_BACK;
};
