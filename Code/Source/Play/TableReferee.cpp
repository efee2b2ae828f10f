/*
 * Decides in each step of play whether a turn goes on, is won or is lost. StartTurn must come
 * first, since it supplies the table that the rest reads. UpdateTableStatus then pays bonuses, and
 * looks for a failure only while the goal is unmet. The conditions stay true step after step, so
 * flags in m_happened let each award through once. A decided turn is held open until the table's
 * caption queue is empty.
 */
#include "Play/TableReferee.h"

#include "Engine/Core/Format.h"
#include "Game/GameManager.h"
#include "Play/Medals.h"
#include "Table/Effects/EffectPool.h"
#include "Table/Table.h"

namespace
{
/// Announced, but not added to the score.
constexpr int kPointsPerBeanLeft = 1000;

struct Warning
{
    Time remaining;
    ELanguageStrings text;
    ESounds sound;
};

/// The first is only for the modes that have more than five minutes.
constexpr Warning kWarnings[] = {
    {Time(300000), TEXT_FIVE_MINUTES_LEFT, SOUND_TIME_WARNING},
    {Time(120000), TEXT_TWO_MINUTES_LEFT, SOUND_TIME_WARNING},
    {Time(60000), TEXT_ONE_MINUTE_LEFT, SOUND_LAST_MINUTE},
    {Time(30000), TEXT_THIRTY_SECONDS_LEFT, SOUND_TIME_WARNING},
    {Time(10000), TEXT_TEN_SECONDS_LEFT, SOUND_TIME_WARNING},
};

struct Message
{
    ELanguageStrings text;
    float lineWidth;
};

/// By `TableReferee::EMessage`.
constexpr Message kMessages[] = {
    {TEXT_GOAL_REACHED, 500.0f},       {TEXT_LETTERS_COLLECTED, 500.0f}, {TEXT_SCORE_BEATEN, 500.0f},
    {TEXT_FILL_CUPS_REMINDER, 600.0f}, {TEXT_NO_BEAN_LOST, 500.0f},      {TEXT_ALL_DESTROYED, 500.0f},
};

constexpr Time kMessageTime(2000);
constexpr Time kScoreBonusTime(2500);
constexpr Vec3 kScoreBonusPosition(400.0f, 450.0f, 0.0f);

TableScore& GetScore()
{
    return GameManager::GetInstance().GetCurrentTableScore();
}

bool IsOutOfBeans(const Table& table)
{
    // An empty hopper is not enough: a bean still in play, or one the mixer has yet to release,
    // can change the outcome.
    return table.GetHopper().GetBeansRemaining() == 0 && table.GetNumActiveBeans() == 0 && !table.IsMixerDispensing();
}
} // namespace

void TableReferee::StartTurn(Table& table, EGameMode mode)
{
    m_table = &table;
    m_mode = mode;
    m_result = TABLERESULT_UNDECIDED;
    m_happened.reset();
    // The cup modes last 600,000 and begin with the five-minute warning. The others are capped at
    // 300,000, where that warning would sound as soon as the clock moved.
    m_nextWarning = IsCupMode(mode) ? 0 : 1;
    SetupMessages();
}

TableReferee::ETableStatus TableReferee::UpdateTableStatus()
{
    // IsFirst stands last because asking uses the event up; asked first, it would be spent before
    // the score was beaten.
    if (HasBeatenScore(*m_table, GetScore().GetPoints()) && IsFirst(EVENT_SCORE_TARGET))
        AwardBonus(kScoreTargetPoints);

    // Checked before the objectives, so that one met in the same step as the goal does not queue a
    // reminder about the cups.
    const bool goalReached = CheckGoal();
    if (IsCupMode(m_mode))
        CheckCupModeObjectives();
    // Follows the objectives, whose captions must be queued before AwardEndBonuses disables the
    // queue.
    if (goalReached && IsFirst(EVENT_END_BONUSES))
        AwardEndBonuses();

    // A failure is judged afresh in each step: while the captions play, a bonus may still bring a bean.
    const ETableResult outcome = goalReached ? TABLERESULT_NOMEDAL : CheckFailure();
    if (outcome == TABLERESULT_UNDECIDED)
        return TABLESTATUS_PLAYING;

    // Stored even while captions are still playing, which is how the game state knows to freeze
    // the controls after a win.
    m_result = outcome;
    return m_table->GetTableActiveQueue().IsEmpty() ? TABLESTATUS_FINISHED : TABLESTATUS_PLAYING;
}

bool TableReferee::IsFirst(EEvent event)
{
    const bool first = !m_happened[event];
    m_happened[event] = true;
    return first;
}

void TableReferee::SetupMessages()
{
    for (std::size_t i = 0; i < m_messages.size(); ++i)
    {
        // Repeated for each turn because the captions take their colour from the table's theme.
        m_messages[i].SetupEffect(MakeCaption(GetText(kMessages[i].text), kMessageTime,
                                              GetCaptionColour(m_table->GetTheme()), kMessages[i].lineWidth));
        m_messages[i].SetPosition(kScreenCentre);
    }
}

void TableReferee::QueueMessage(EMessage message)
{
    m_table->GetTableActiveQueue().AddEffectToQueue(m_messages[message]);
}

void TableReferee::AwardBonus(int points)
{
    PlayScoreBonusEffect(points);
    GetScore().ModifyPoints(points, true);
}

/// Takes the place of the last one, if that is still showing.
void TableReferee::PlayScoreBonusEffect(int points)
{
    ReleaseEffect(m_scoreBonusText);
    m_scoreBonusText.SetupEffect(
        MakeCaption(FormatText(L"+%d", points), kScoreBonusTime, GetCaptionColour(m_table->GetTheme())));
    m_scoreBonusText.SetPosition(kScoreBonusPosition);
    StartEffect(m_scoreBonusText);
}

bool TableReferee::CheckGoal()
{
    if (!HasReachedGoal(*m_table, m_mode))
        return false;

    // Here IsFirst is asked first, so the goal is marked in every mode. GAMEMODE_DESTROYITEMS gets
    // its caption and points from AwardEndBonuses instead.
    if (IsFirst(EVENT_GOAL) && m_mode != GAMEMODE_DESTROYITEMS)
        AwardGoal();
    // Keeps the closing captions from adding to the time that the grade is judged by.
    m_table->StopTheClock(true);
    return true;
}

void TableReferee::AwardGoal()
{
    QueueMessage(MESSAGE_GOAL);
    PlaySound(SOUND_GOAL_REACHED);
    // The letters' fanfare is doubled.
    if (m_mode == GAMEMODE_LETTERS)
        PlaySound(SOUND_GOAL_REACHED);
    AwardBonus(kGoalPoints);
    RemoveObj1RemainingFromQueue();
}

void TableReferee::CheckCupModeObjectives()
{
    if (m_table->HasCollectedAllLetters() && IsFirst(EVENT_ALL_LETTERS))
        AwardObjective(MESSAGE_ALL_LETTERS, kAllLettersPoints);
    // In a cup mode, beating the score thus earns two bonuses: 1000 for EVENT_SCORE_TARGET and
    // 2500 here.
    if (HasBeatenScore(*m_table, GetScore().GetPoints()) && IsFirst(EVENT_SCORE_OBJECTIVE))
        AwardObjective(MESSAGE_SCORE, kScoreObjectivePoints);
}

/// An objective alone does not win the table, so the player is reminded of the cups.
void TableReferee::AwardObjective(EMessage message, int points)
{
    QueueMessage(message);
    PlaySound(SOUND_OBJECTIVE_MET);
    AwardBonus(points);
    // EVENT_GOAL is set by CheckGoal earlier in the same step, so no reminder follows once the
    // cups are filled.
    if (!m_happened[EVENT_GOAL] && !m_messages[MESSAGE_CUPS_REMINDER].IsActive())
        QueueMessage(MESSAGE_CUPS_REMINDER);
}

/// Each objective may have queued a reminder, and one may be showing.
void TableReferee::RemoveObj1RemainingFromQueue()
{
    EffectActiveQueue& queue = m_table->GetTableActiveQueue();
    EffectTextBonus& reminder = m_messages[MESSAGE_CUPS_REMINDER];
    ReleaseEffect(reminder);
    // Searches afresh after each removal, because the positions may have shifted, and stops when
    // Find returns a negative index.
    for (int index = queue.Find(reminder); index >= 0; index = queue.Find(reminder))
        queue.RemoveEffectFromQueue(index);
}

void TableReferee::AwardEndBonuses()
{
    if (m_table->GetNumBeansDownGates() == 0)
    {
        QueueMessage(MESSAGE_NO_BEAN_LOST);
        // Goes straight to the score, without the "+n" text that AwardBonus would show.
        GetScore().ModifyPoints(kNoBeanLostPoints, true);
    }
    if (m_table->HasDestroyedAllItems())
    {
        QueueMessage(MESSAGE_ALL_DESTROYED);
        GetScore().ModifyPoints(kAllDestroyedPoints, true);
    }
    if (const int beans = m_table->GetHopper().GetBeansRemaining(); beans > 0)
    {
        // Three beans left are announced as 3000 points.
        m_table->PlayBonusTextEffect(kScreenCentre,
                                     FormatText(GetText(TEXT_BEANS_LEFT_BONUS), beans, beans * kPointsPerBeanLeft),
                                     GAMEEFFECT_SCREEN);
    }
    m_table->GetTableActiveQueue().SetEnabled(false);
}

/// TABLERESULT_UNDECIDED while play can go on.
ETableResult TableReferee::CheckFailure()
{
    const bool outOfBeans = IsOutOfBeans(*m_table);
    // The sound need not wait for the captions, unlike the end of the turn.
    if (outOfBeans && !HasFilledCups(*m_table))
        PlayFailureSound();

    const Time cap = IsCupMode(m_mode) ? kCupModeTimeCap : kTimeCap;
    if (m_table->GetTimeElapsed() > cap)
    {
        PlayFailureSound();
        // The step that passes the cap overshoots it a little, so the clock is set back to the cap
        // itself. Running out of time takes precedence over running out of beans.
        m_table->SetTimeElapsed(cap);
        return TABLERESULT_FAILED_TIME;
    }

    const Time remaining = cap - m_table->GetTimeElapsed();
    // A loop, since one long step may pass several thresholds: going from 61,000 left to 29,000
    // plays both the one-minute and the thirty-second warning.
    while (m_nextWarning < std::size(kWarnings) && remaining < kWarnings[m_nextWarning].remaining)
        PlayWarning();
    return outOfBeans ? TABLERESULT_FAILED_HOPPER : TABLERESULT_UNDECIDED;
}

void TableReferee::PlayFailureSound()
{
    // A failure is found again in each step until the captions end, but is heard once.
    if (IsFirst(EVENT_FAILURE))
        PlaySound(SOUND_TABLE_FAILED);
}

void TableReferee::PlayWarning()
{
    // Moves on before anything is played, so no warning repeats within a turn. The caller must
    // have checked that one is left.
    const Warning& warning = kWarnings[m_nextWarning++];
    m_table->PlayBonusTextEffect(kScreenCentre, GetText(warning.text), GAMEEFFECT_SCREEN);
    PlaySound(warning.sound);
}
