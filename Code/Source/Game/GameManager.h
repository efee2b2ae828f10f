/// What the whole game consults: the options, the profiles, who is playing which table, and the scores.
#pragma once

#include "Engine/Core/Singleton.h"
#include "Game/GameOptions.h"
#include "Game/ProgressionManager.h"
#include "Game/ScoringSystem.h"

#include <array>

class GameManager : public Singleton<GameManager>
{
public:
    /// As a profile's index: the one that is in use.
    static constexpr int kActiveProfile = -100;
    static constexpr int kNoProfile = -1;

    void Initialise();

    const GameOptions& GetOptions() const { return m_options; }
    void SetOptions(const GameOptions& options, bool apply);
    /// Hands the volumes and the language to the systems that use them.
    void ApplyOptions() const;

    ProgressionManager& GetProgressionManager(int index = kActiveProfile);
    /// Puts a profile that was read from the save file into its slot.
    void ApplyProgressionData(int index, const ProgressionManager& profile);
    /// Whether any profile differs from what the save file was last known to hold.
    bool HasUnsavedProgress() const { return m_profiles != m_savedProfiles; }
    void MarkProgressSaved() { m_savedProfiles = m_profiles; }

    void SetActiveProfile(int index) { m_activeProfile = index; }
    void SetActiveProfileInvalid() { m_activeProfile = kNoProfile; }
    int GetActiveProfile() const { return m_activeProfile; }
    bool HasActiveProfile() const { return m_activeProfile >= 0 && m_activeProfile < kNumProfiles; }

    void SetNumPlayers(int players) { m_numPlayers = players; }
    int GetNumPlayers() const { return m_numPlayers; }
    void SwitchPlayer(int player) { m_player = player; }
    int GetPlayer() const { return m_player; }

    /// Remembers the mode and theme before, so that loading can keep the textures that it already has.
    void SetTable(EGameMode mode, ETableTheme theme, int table);
    EGameMode GetGameMode() const { return m_gameMode; }
    ETableTheme GetTableTheme() const { return m_tableTheme; }
    int GetTableNumber() const { return m_tableNumber; }
    EGameMode GetPreviousGameMode() const { return m_previousGameMode; }
    ETableTheme GetPreviousTableTheme() const { return m_previousTableTheme; }
    void InvalidateGameMode() { m_gameMode = GAMEMODE_NONE; }
    void InvalidateTheme() { m_tableTheme = THEME_NONE; }

    /// THEME_NONE after the last.
    ETableTheme GetNextTheme() const;
    bool IsNextMinigameUnlocked();

    ScoringSystem& GetScoringSystem() { return m_scores; }
    TableScore& GetTableScore(int player) { return m_scores.GetPlayerScore(player); }
    TableScore& GetCurrentTableScore() { return GetTableScore(m_player); }

    /// Off when the player has gone on without a usable save file.
    void SetProcessLoadSave(bool process) { m_processLoadSave = process; }
    bool GetProcessLoadSave() const { return m_processLoadSave; }

private:
    using Profiles = std::array<ProgressionManager, kNumProfiles>;

    GameOptions m_options;
    Profiles m_profiles;
    Profiles m_savedProfiles;
    int m_activeProfile = kNoProfile;
    int m_numPlayers = 1;
    int m_player = 0;
    EGameMode m_gameMode = GAMEMODE_NONE;
    ETableTheme m_tableTheme = THEME_NONE;
    int m_tableNumber = 0;
    EGameMode m_previousGameMode = GAMEMODE_NONE;
    ETableTheme m_previousTableTheme = THEME_NONE;
    ScoringSystem m_scores;
    bool m_processLoadSave = true;
};
