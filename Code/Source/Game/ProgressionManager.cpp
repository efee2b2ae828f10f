/*
 * Keeps a player's progress as a record per mode, theme and table, and opens what it earns. Two
 * rewards depend on the arcade record alone: a theme's full set of letters opens its minigame, and
 * gold on every table opens grand master mode. Mode, theme and table index the arrays directly, so
 * callers must pass values in range.
 */
#include "Game/ProgressionManager.h"

#include <algorithm>
#include <functional>

ProgressionManager::ProgressionManager(const Modes& modes, std::wstring_view name, bool grandMasterUnlocked)
    : m_modes(modes), m_grandMasterUnlocked(grandMasterUnlocked)
{
    SetPlayerName(name);
}

void ProgressionManager::ResetData()
{
    for (ProgressionModeData& mode : m_modes)
    {
        for (ProgressionThemeData& theme : mode.themes)
        {
            theme.minigameState = LOCKSTATE_LOCKED;
            theme.letters = {};
            for (ProgressionTableData& table : theme.tables)
                table.lockState = LOCKSTATE_LOCKED;
        }
    }

    // Has to follow the loop, which would lock these tables again. Grand master mode is not among
    // them, as it must be earned.
    for (const EGameMode mode : {GAMEMODE_ARCADE, GAMEMODE_LETTERS, GAMEMODE_CHALLENGE3, GAMEMODE_DESTROYITEMS})
        OpenFirstTable(mode);
    m_name = {};
    m_grandMasterUnlocked = false;
}

void ProgressionManager::SetPlayerName(std::wstring_view name)
{
    decltype(m_name) copy{};
    // Stops at the first null, since a saved name arrives with its padding, and takes at most 8
    // characters, so that the ninth stays null as the terminator. Filling a copy first lets the
    // name be a view of m_name itself.
    name.substr(0, name.find(L'\0')).copy(copy.data(), kMaxNameLength);
    m_name = copy;
}

ETableLockState ProgressionManager::GetTableLockState(EGameMode mode, ETableTheme theme, int table) const
{
    return m_modes[mode].themes[theme].tables[table].lockState;
}

void ProgressionManager::UpdateTableLockState(EGameMode mode, ETableTheme theme, int table, ETableLockState state)
{
    m_modes[mode].themes[theme].tables[table].lockState = state;
    if (mode == GAMEMODE_ARCADE)
        UnlockGrandMasterIfEarned();
}

ESilverMedalUnlockedBy ProgressionManager::GetSilverMedalUnlockState(EGameMode mode, ETableTheme theme, int table) const
{
    return m_modes[mode].themes[theme].tables[table].silverReason;
}

void ProgressionManager::SetSilverMedalUnlockState(ESilverMedalUnlockedBy reason, EGameMode mode, ETableTheme theme,
                                                   int table)
{
    m_modes[mode].themes[theme].tables[table].silverReason = reason;
}

bool ProgressionManager::SetLetterCollected(ETableTheme theme, ELetterType letter, EGameMode mode)
{
    m_modes[mode].themes[theme].letters[letter] = true;
    // The arcade letters decide, whichever mode was passed. Once that set is full, later calls
    // return true as well.
    if (!std::ranges::all_of(m_modes[GAMEMODE_ARCADE].themes[theme].letters, std::identity()))
        return false;
    UnlockMinigame(theme);
    return true;
}

bool ProgressionManager::IsLetterCollected(ETableTheme theme, ELetterType letter, EGameMode mode) const
{
    return m_modes[mode].themes[theme].letters[letter];
}

void ProgressionManager::UpdateMinigameLockState(ETableTheme theme, ETableLockState state)
{
    ETableLockState& stored = m_modes[GAMEMODE_ARCADE].themes[theme].minigameState;
    // Needs the enum to rise from worst to best; unlocking again then keeps a higher state.
    stored = std::max(stored, state);
}

ETableLockState ProgressionManager::GetMinigameLockState(ETableTheme theme) const
{
    return m_modes[GAMEMODE_ARCADE].themes[theme].minigameState;
}

bool ProgressionManager::HasUnlockedMinigame() const
{
    // With all 8 minigames locked, 8 < 8 is false; one open makes it 7 < 8.
    return std::ranges::count(m_modes[GAMEMODE_ARCADE].themes, LOCKSTATE_LOCKED, &ProgressionThemeData::minigameState) <
           kNumThemes;
}

int ProgressionManager::GetModeAmountOfMedals(EGameMode mode, ETableLockState state) const
{
    int amount = 0;
    for (int theme = 0; theme < kNumThemes; ++theme)
        amount += GetThemeAmountOfMedals(mode, static_cast<ETableTheme>(theme), state);
    return amount;
}

int ProgressionManager::GetThemeAmountOfMedals(EGameMode mode, ETableTheme theme, ETableLockState state) const
{
    return static_cast<int>(
        std::ranges::count(m_modes[mode].themes[theme].tables, state, &ProgressionTableData::lockState));
}

bool ProgressionManager::IsGrandMasterLocked()
{
    // A restored profile may hold all the gold without the flag, as the constructor does not check
    // for it.
    UnlockGrandMasterIfEarned();
    return !m_grandMasterUnlocked;
}

void ProgressionManager::OpenFirstTable(EGameMode mode)
{
    m_modes[mode].themes.front().tables.front().lockState = LOCKSTATE_UNLOCKED;
}

void ProgressionManager::UnlockGrandMasterIfEarned()
{
    // Takes 8 x 5 = 40 golds; 39 are not enough. The flag keeps later calls from opening the first
    // table again, which would overwrite a medal won there.
    if (m_grandMasterUnlocked || GetModeAmountOfMedals(GAMEMODE_ARCADE, LOCKSTATE_GOLD) < kNumThemes * kTablesPerTheme)
        return;
    OpenFirstTable(GAMEMODE_GRANDMASTER);
    m_grandMasterUnlocked = true;
}
