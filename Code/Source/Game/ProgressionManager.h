/// One player's profile: a name, the locks, medals and letters of every table, and what they unlock.
#pragma once

#include "Game/ProgressionData.h"

#include <array>
#include <string_view>

class ProgressionManager
{
public:
    static constexpr int kMaxNameLength = 8;

    using Modes = std::array<ProgressionModeData, kNumGameModes>;

    /// A new profile, with only the first table of each offered mode open.
    ProgressionManager() { ResetData(); }
    /// A profile as it was saved.
    ProgressionManager(const Modes& modes, std::wstring_view name, bool grandMasterUnlocked);

    /// Wipes the name and the progress. The silver reasons stay, but mean nothing without their medals.
    void ResetData();

    /// A longer name is cut.
    void SetPlayerName(std::wstring_view name);
    /// Empty for a slot that is not in use.
    const wchar_t* GetPlayerName() const { return m_name.data(); }

    ETableLockState GetTableLockState(EGameMode mode, ETableTheme theme, int table) const;
    /// Stores the state even when it is worse than the one before.
    void UpdateTableLockState(EGameMode mode, ETableTheme theme, int table, ETableLockState state);
    ESilverMedalUnlockedBy GetSilverMedalUnlockState(EGameMode mode, ETableTheme theme, int table) const;
    void SetSilverMedalUnlockState(ESilverMedalUnlockedBy reason, EGameMode mode, ETableTheme theme, int table);

    /// True when the theme has all its letters in arcade mode, which opens its minigame.
    bool SetLetterCollected(ETableTheme theme, ELetterType letter, EGameMode mode);
    bool IsLetterCollected(ETableTheme theme, ELetterType letter, EGameMode mode) const;

    void UnlockMinigame(ETableTheme theme) { UpdateMinigameLockState(theme, LOCKSTATE_UNLOCKED); }
    /// Only ever raises the state.
    void UpdateMinigameLockState(ETableTheme theme, ETableLockState state);
    ETableLockState GetMinigameLockState(ETableTheme theme) const;
    bool IsMinigameLocked(ETableTheme theme) const { return GetMinigameLockState(theme) == LOCKSTATE_LOCKED; }
    bool HasUnlockedMinigame() const;

    /// How many tables have exactly this state.
    int GetModeAmountOfMedals(EGameMode mode, ETableLockState state) const;
    int GetThemeAmountOfMedals(EGameMode mode, ETableTheme theme, ETableLockState state) const;

    /// Opens the mode first, if it has been earned.
    bool IsGrandMasterLocked();

    /// The records as they stand, for saving.
    const Modes& GetModes() const { return m_modes; }
    bool WasGrandMasterUnlocked() const { return m_grandMasterUnlocked; }

    bool operator==(const ProgressionManager&) const = default;

private:
    void OpenFirstTable(EGameMode mode);
    void UnlockGrandMasterIfEarned();

    Modes m_modes{};
    std::array<wchar_t, kMaxNameLength + 1> m_name{};
    bool m_grandMasterUnlocked = false;
};
