/// The results of a one-player table: its objectives ticked off, the medal, and the score and time against their
/// targets.
#pragma once

#include "FrontEnd/Results/GameStateResultsBase.h"
#include "FrontEnd/Results/TableExhibits.h"
#include "FrontEnd/Results/TableObjectives.h"
#include "FrontEnd/Widgets/FrontEndSheet.h"

/// The play state fills it afresh for each visit: the objectives at the briefing, the outcome when play ends.
class GameStateTableResults : public GameStateResultsBase, public TableObjectives
{
public:
    static constexpr EGameState kState = GAMESTATE_TABLERESULTS;

    void Leave() override;
    void Update(StateContext& context) override;

    void SetTimeTaken(Time time) { m_outcome.timeTaken = time; }
    void SetPlayerScore(int score) { m_outcome.score = score; }
    void SetResult(ETableResult result, bool inTime);
    void SetLetterCollected(ELetterType letter);
    void SetSecondaryObjectiveComplete(bool complete) { m_outcome.secondaryComplete = complete; }
    void SetTertiaryObjectiveComplete(bool complete) { m_outcome.tertiaryComplete = complete; }

private:
    struct Outcome
    {
        ETableResult result = TABLERESULT_UNDECIDED;
        int score = 0;
        Time timeTaken;
        bool inTime = false;
        bool secondaryComplete = false;
        bool tertiaryComplete = false;
        /// For the two letters to collect.
        std::array<bool, 2> lettersCollected{};
    };

    void OnEnter() override;
    void OnFadedUp() override;
    void Select(StateContext& context) override;

    void SetupCupObjectives();
    void SetupTimedObjectives(EGameMode mode);
    void SetupMedal();
    void TickExhibits(EGameMode mode);

    Outcome m_outcome;
    TableExhibits m_exhibits;
    /// The rows fly out; the rest stands still.
    FrontEndSheet m_rows;
    FrontEndSheet m_captions;
};
