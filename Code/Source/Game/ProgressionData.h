/// The records of what a profile has achieved, by mode, theme and table.
#pragma once

#include "Game/GameEnums.h"

#include <array>

struct ProgressionTableData
{
    ETableLockState lockState = LOCKSTATE_LOCKED;
    ESilverMedalUnlockedBy silverReason = SILVERBY_NONE;

    bool operator==(const ProgressionTableData&) const = default;
};

struct ProgressionThemeData
{
    /// Counts only in the arcade mode's record.
    ETableLockState minigameState = LOCKSTATE_LOCKED;
    std::array<ProgressionTableData, kTablesPerTheme> tables{};
    std::array<bool, kNumLetters> letters{};

    bool operator==(const ProgressionThemeData&) const = default;
};

struct ProgressionModeData
{
    std::array<ProgressionThemeData, kNumThemes> themes{};

    bool operator==(const ProgressionModeData&) const = default;
};
