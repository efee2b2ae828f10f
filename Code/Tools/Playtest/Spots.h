/// Where a player points to work the screens, in units of the virtual screen with y up.
#pragma once

#include "Game/GameEnums.h"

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
/// The one bean of a message.
inline constexpr Spot kMessageOk{400, 115};
/// The Home menu's buttons.
inline constexpr Spot kHomeRestart{400, 440};
inline constexpr Spot kHomeQuit{650, 440};

inline constexpr Spot kEffectsDown{325, 350};
inline constexpr Spot kEffectsUp{625, 350};
inline constexpr Spot kMusicUp{625, 250};
inline constexpr Spot kPreviousLanguage{130, 310};
inline constexpr Spot kNextLanguage{660, 310};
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

/// The row is one of GameStateOptions::EItem.
constexpr Spot InOptions(int row)
{
    return {400, 405 - 66 * row};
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

/// The bean that deletes the profile in that slot.
constexpr Spot OnDeleteBean(int slot)
{
    return {685, OnProfileSlot(slot).y};
}
} // namespace Spots
