/// Watches one player's turn at a table: awards the objective and end bonuses, warns of the time, and calls the end.
#pragma once

#include "Engine/Core/Time.h"
#include "Game/GameEnums.h"
#include "Table/Effects/EffectTextBonus.h"

#include <array>
#include <bitset>

class Table;

class TableReferee
{
public:
    static constexpr int kScoreTargetPoints = 1000;
    static constexpr int kGoalPoints = 10000;
    static constexpr int kAllLettersPoints = 5000;
    static constexpr int kScoreObjectivePoints = 2500;
    static constexpr int kNoBeanLostPoints = 20000;
    static constexpr int kAllDestroyedPoints = 5000;

    static constexpr Time kCupModeTimeCap{600000};
    static constexpr Time kTimeCap{300000};

    enum ETableStatus : int
    {
        TABLESTATUS_PLAYING = 0,
        TABLESTATUS_FINISHED = 2,
    };

    /// Nothing is carried over from an earlier turn, so each player can earn every bonus.
    void StartTurn(Table& table, EGameMode mode);

    /// Follows each step of play. A turn is finished once it is decided and the table has shown all its captions.
    ETableStatus UpdateTableStatus();
    /// TABLERESULT_NOMEDAL stands for a goal that has been reached, and is for the caller to grade.
    ETableResult GetResult() const { return m_result; }

private:
    /// What happens at most once in a turn.
    enum EEvent : int
    {
        EVENT_GOAL,
        EVENT_ALL_LETTERS,
        EVENT_SCORE_OBJECTIVE,
        EVENT_SCORE_TARGET,
        EVENT_END_BONUSES,
        EVENT_FAILURE,
        EVENT_COUNT,
    };

    enum EMessage : int
    {
        MESSAGE_GOAL,
        MESSAGE_ALL_LETTERS,
        MESSAGE_SCORE,
        MESSAGE_CUPS_REMINDER,
        MESSAGE_NO_BEAN_LOST,
        MESSAGE_ALL_DESTROYED,
        MESSAGE_COUNT,
    };

    /// True only when first asked about that event.
    bool IsFirst(EEvent event);
    void SetupMessages();
    void QueueMessage(EMessage message);
    void AwardBonus(int points);
    void PlayScoreBonusEffect(int points);

    bool CheckGoal();
    void AwardGoal();
    void CheckCupModeObjectives();
    void AwardObjective(EMessage message, int points);
    void RemoveObj1RemainingFromQueue();
    void AwardEndBonuses();

    ETableResult CheckFailure();
    void PlayFailureSound();
    void PlayWarning();

    Table* m_table = nullptr;
    EGameMode m_mode = GAMEMODE_NONE;
    ETableResult m_result = TABLERESULT_UNDECIDED;
    std::bitset<EVENT_COUNT> m_happened;
    std::size_t m_nextWarning = 0;

    std::array<EffectTextBonus, MESSAGE_COUNT> m_messages;
    EffectTextBonus m_scoreBonusText;
};
