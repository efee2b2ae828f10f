/// What wins a table in each mode, which medal that earns, and what it unlocks.
#pragma once

#include "Game/GameEnums.h"

class ProgressionManager;
class Table;

/// The most beans that still meet the bean objective of the timed modes.
inline constexpr int kBeansToUse = 10;

/// The goal earns bronze, and each of these two objectives one medal more.
struct TableGrade
{
    /// All the letters; in the timed modes, few beans.
    bool secondary = false;
    /// The score; in the timed modes, the time.
    bool tertiary = false;

    ETableResult GetResult() const { return static_cast<ETableResult>(TABLERESULT_BRONZE + secondary + tertiary); }
};

/// Never true in the mode without a goal, nor of an empty table, which would otherwise hand out a medal for nothing.
bool HasReachedGoal(const Table& table, EGameMode mode);
bool HasFilledCups(const Table& table);
bool HasBeatenScore(const Table& table, int points);
bool HasBeatenTime(const Table& table);
TableGrade GradeTable(const Table& table, EGameMode mode, int points);

struct TablePlace
{
    ETableTheme theme;
    int number;

    /// The table after the last of the last theme has THEME_NONE.
    TablePlace GetNext() const;
};

/// Records a won table, never in place of a better medal, and opens the table after it.
void RecordMedal(ProgressionManager& profile, EGameMode mode, TablePlace place, const TableGrade& grade);
