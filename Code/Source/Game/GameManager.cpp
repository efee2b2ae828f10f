/*
 * Holds the options, profiles, current table and player for the rest of the game. Changes to a
 * profile are found by comparing it with a second copy, the state last saved.
 */
#include "Game/GameManager.h"

#include "Engine/Sound/SoundSystem.h"

void GameManager::Initialise()
{
    m_scores.Initialise();
    m_numPlayers = 1;
    m_player = 0;
    m_activeProfile = kNoProfile;
}

void GameManager::SetOptions(const GameOptions& options, bool apply)
{
    m_options = options;
    if (apply)
        ApplyOptions();
}

void GameManager::ApplyOptions() const
{
    SoundSystem::GetInstance().SetSampleVolume(m_options.sfxVolume);
    SoundSystem::GetInstance().SetStreamVolume(m_options.musicVolume);
    Language::GetInstance().SetLanguage(m_options.language);
}

ProgressionManager& GameManager::GetProgressionManager(int index)
{
    // With no active profile this would index with -1, so callers must check HasActiveProfile
    // first.
    return m_profiles[index == kActiveProfile ? m_activeProfile : index];
}

void GameManager::ApplyProgressionData(int index, const ProgressionManager& profile)
{
    m_profiles[index] = profile;
    // Filling both copies keeps a freshly read profile from counting as unsaved.
    m_savedProfiles[index] = profile;
}

void GameManager::SetTable(EGameMode mode, ETableTheme theme, int table)
{
    // Must come before the new values overwrite these.
    m_previousGameMode = m_gameMode;
    m_previousTableTheme = m_tableTheme;
    m_gameMode = mode;
    m_tableTheme = theme;
    m_tableNumber = table;
}

ETableTheme GameManager::GetNextTheme() const
{
    return m_tableTheme < THEME_PREHISTORIC ? static_cast<ETableTheme>(m_tableTheme + 1) : THEME_NONE;
}

bool GameManager::IsNextMinigameUnlocked()
{
    const ETableTheme next = GetNextTheme();
    // THEME_NONE is ruled out first, as it has no minigame to ask about.
    return next != THEME_NONE && !GetProgressionManager().IsMinigameLocked(next);
}
