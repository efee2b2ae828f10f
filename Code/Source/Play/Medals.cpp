/*
 * Judges a table by its cups, letters, items, beans and clock, and turns a win into progress.
 * HasReachedGoal decides whether the turn is won, GradeTable looks at the two further objectives,
 * and RecordMedal writes the outcome to the profile.
 */
#include "Play/Medals.h"

#include "Game/ProgressionManager.h"
#include "Table/Table.h"

bool HasReachedGoal(const Table& table, EGameMode mode)
{
    if (!table.IsPlayable())
        return false;
    if (IsCupMode(mode))
        return HasFilledCups(table);
    if (mode == GAMEMODE_LETTERS)
        return table.HasCollectedAllLetters();
    return mode == GAMEMODE_DESTROYITEMS && table.HasDestroyedAllItems();
}

bool HasFilledCups(const Table& table)
{
    return table.GetCupsFilled() >= table.GetTableParameters().GetTableCupFillWinAmount();
}

bool HasBeatenScore(const Table& table, int points)
{
    // Strictly more: with 5000 needed, 5000 points fail and 5001 pass.
    return points > table.GetTableParameters().GetScoreNeeded();
}

bool HasBeatenTime(const Table& table)
{
    return table.GetTimeElapsed() < table.GetTableParameters().GetTableTime();
}

TableGrade GradeTable(const Table& table, EGameMode mode, int points)
{
    if (IsCupMode(mode))
        return {table.HasCollectedAllLetters(), HasBeatenScore(table, points)};
    if (IsTimedMode(mode))
        return {table.GetNumBeansUsed() <= kBeansToUse, HasBeatenTime(table)};
    return {};
}

TablePlace TablePlace::GetNext() const
{
    if (number + 1 < kTablesPerTheme)
        return {theme, number + 1};
    // After number kTablesPerTheme - 1 comes table 0 of the theme with the next enum value, so the
    // themes' order in the enum matters.
    return {static_cast<ETableTheme>(theme + 1), 0};
}

void RecordMedal(ProgressionManager& profile, EGameMode mode, TablePlace place, const TableGrade& grade)
{
    const auto raise = [&](TablePlace table, ETableLockState state) {
        // Relies on lock states being ordered from worst to best, so that a replay can only raise
        // them.
        if (profile.GetTableLockState(mode, table.theme, table.number) < state)
            profile.UpdateTableLockState(mode, table.theme, table.number, state);
    };

    if (grade.GetResult() == TABLERESULT_SILVER)
    {
        // Silver means exactly one objective was met, so if it was not the secondary, it was the
        // tertiary.
        profile.SetSilverMedalUnlockState(grade.secondary ? SILVERBY_SECONDARY : SILVERBY_TERTIARY, mode, place.theme,
                                          place.number);
    }
    raise(place, GetMedal(grade.GetResult()));
    if (const TablePlace next = place.GetNext(); next.theme != THEME_NONE)
        raise(next, LOCKSTATE_UNLOCKED);
}
