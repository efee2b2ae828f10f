/// Finds the way through the game's screens with the pointer alone, as a player would.
#pragma once

#include "Game/GameContext.h"
#include "Game/GameEnums.h"
#include "Game/ProgressionManager.h"
#include "Tools/Playtest/Playtest.h"

#include <filesystem>

/// Where things are on the screens.
namespace Spots
{
struct Spot
{
    int x;
    int y;
};

inline constexpr Spot kMiddle{400, 300};
/// The beans along the foot of a full screen.
inline constexpr Spot kBack{100, 82};
inline constexpr Spot kRetry{400, 82};
inline constexpr Spot kForward{700, 82};
/// The beans of the orange question.
inline constexpr Spot kYes{240, 105};
inline constexpr Spot kNo{560, 105};
inline constexpr Spot kKeyZ{232, 208};
inline constexpr Spot kFailedRetry{550, 105};
inline constexpr Spot kFailedGiveUp{230, 105};
inline constexpr Spot kPauseRestart{400, 221};
inline constexpr Spot kPauseQuit{400, 171};
inline constexpr Spot kMinigamePauseQuit{400, 200};
inline constexpr Spot kMinigameBack{175, 110};
inline constexpr Spot kMinigamePlay{635, 110};
inline constexpr Spot kMinigameQuit{230, 140};
inline constexpr Spot kMinigameRetry{400, 140};
inline constexpr Spot kMinigameNext{570, 140};

/// The rows of the main menu, of which the two-player menu has the first five.
enum MenuRow : int
{
    ROW_ARCADE,
    ROW_LETTERS,
    ROW_DESTROYITEMS,
    ROW_GRANDMASTER,
    ROW_MINIGAMES,
    ROW_TWO_PLAYERS,
    ROW_OPTIONS
};

/// Neighbouring rows' hot spots overlap; this is the part of a row that is its own.
constexpr Spot InMenu(MenuRow row)
{
    return {300, 390 - 44 * row};
}

constexpr Spot OnTableGrid(ETableTheme theme, int table)
{
    return {289 + 55 * theme, 384 - 48 * table};
}

constexpr Spot InMinigameList(ETableTheme theme)
{
    return {theme < kNumThemes / 2 ? 200 : 540, 405 - 80 * (theme % (kNumThemes / 2))};
}

constexpr Spot OnProfileSlot(int slot)
{
    return {360, 402 - 100 * slot};
}
} // namespace Spots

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
