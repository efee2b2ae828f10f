/// Finds the way through the game's screens with the pointer alone, as a player would.
#pragma once

#include "Game/GameContext.h"
#include "Game/GameEnums.h"
#include "Game/ProgressionManager.h"
#include "Tools/Playtest/Playtest.h"
#include "Tools/Playtest/Spots.h"

#include <filesystem>

/// Each step answers whether the game got to where it should; after a false, Playtest::GetState tells where it is.
class Navigator
{
public:
    /// Longer than any load or save takes.
    static constexpr int kPatience = 1200;

    explicit Navigator(Playtest& game) : m_game(game) {}

    /// A profile with every table, mode and minigame open, and no medals.
    static ProgressionManager MakeOpenProfile();
    /// Writes a save file with the profile in its first slot. To be called before the game is started.
    static void PrepareSave(const std::filesystem::path& saveFolder, const ProgressionManager& profile);

    /// Waits for a screen, and for its items to fly in.
    bool Await(EGameState state);
    bool Choose(Spots::Spot spot, EGameState leadsTo);

    /// From the program's start.
    bool GoToTitle();
    bool GoToProfiles();
    /// From the program's start, with the first profile of a save file.
    bool GoToMenu();

    /// From the main menu or the two-player menu to the briefing.
    bool OpenTable(EGameMode mode, ETableTheme theme, int table);
    bool OpenMinigame(ETableTheme theme);

    /// From a table's or a minigame's briefing to the first step of play.
    bool StartPlay();
    /// The same from the fly-by, where the second player's turn begins.
    bool StartTurn();
    /// From play to the main menu, through the pause menu.
    bool QuitPlay();

    /// How far the current table or minigame has got; PLAYSTATE_NONE when another screen is current.
    static GameContext::EGameState GetPlayState();

private:
    bool AwaitPlayState(GameContext::EGameState state);

    Playtest& m_game;
};
