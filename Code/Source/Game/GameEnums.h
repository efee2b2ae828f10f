/// The modes, themes, letters and medals that the whole game shares. The save file stores these numbers.
#pragma once

#include <array>

enum EGameMode : int
{
    /// Fill the cups; letters and score earn the better medals.
    GAMEMODE_ARCADE,
    /// Collect all ten letters.
    GAMEMODE_LETTERS,
    /// As arcade, with three beans to a cup.
    GAMEMODE_GRANDMASTER,
    /// Has its progress and its table folders, but no goal, and no menu offers it.
    GAMEMODE_CHALLENGE3,
    /// Destroy every peg and block.
    GAMEMODE_DESTROYITEMS,
    GAMEMODE_MINIGAME,
    GAMEMODE_NONE
};

enum ETableTheme : int
{
    THEME_HALLOWEEN,
    THEME_SPACE,
    THEME_SPORTS,
    THEME_SHOWTIME,
    THEME_MUSIC,
    THEME_FACTORY,
    THEME_AQUATIC,
    THEME_PREHISTORIC,
    THEME_NONE
};

enum ELetterType : int
{
    LETTER_Z_WHITE,
    LETTER_I_BLUE,
    LETTER_B_RED,
    LETTER_B_YELLOW,
    LETTER_O_GREEN,
    LETTER_W_WHITE,
    LETTER_I_PURPLE,
    LETTER_B_GREEN,
    LETTER_B_ORANGE,
    LETTER_O_PINK,
    LETTER_NONE
};

/// A table's or a minigame's lock and best medal. Higher is better.
enum ETableLockState : int
{
    LOCKSTATE_LOCKED,
    LOCKSTATE_UNLOCKED,
    LOCKSTATE_BRONZE,
    LOCKSTATE_SILVER,
    LOCKSTATE_GOLD,
    /// The goal was reached in a mode without medals.
    LOCKSTATE_COMPLETED
};

/// Which objective earned a silver medal.
enum ESilverMedalUnlockedBy : int
{
    SILVERBY_SECONDARY,
    SILVERBY_TERTIARY,
    SILVERBY_NONE
};

/// How a player's turn at a table or a minigame ended.
enum ETableResult : int
{
    TABLERESULT_NOMEDAL,
    TABLERESULT_BRONZE,
    TABLERESULT_SILVER,
    TABLERESULT_GOLD,
    TABLERESULT_FAILED_HOPPER,
    TABLERESULT_FAILED_TIME,
    TABLERESULT_UNDECIDED
};

inline constexpr int kNumGameModes = GAMEMODE_NONE;
inline constexpr int kNumThemes = THEME_NONE;
inline constexpr int kTablesPerTheme = 5;
inline constexpr int kNumLetters = LETTER_NONE;
inline constexpr int kMaxPlayers = 2;
inline constexpr int kNumProfiles = 3;

/// The modes that are won by filling cups, and graded by letters and score.
constexpr bool IsCupMode(EGameMode mode)
{
    return mode == GAMEMODE_ARCADE || mode == GAMEMODE_GRANDMASTER;
}

/// The modes that are graded by beans used and time taken.
constexpr bool IsTimedMode(EGameMode mode)
{
    return mode == GAMEMODE_LETTERS || mode == GAMEMODE_DESTROYITEMS;
}

/// The medal of a result; LOCKSTATE_LOCKED for any without one.
constexpr ETableLockState GetMedal(ETableResult result)
{
    switch (result)
    {
    case TABLERESULT_BRONZE:
        return LOCKSTATE_BRONZE;
    case TABLERESULT_SILVER:
        return LOCKSTATE_SILVER;
    case TABLERESULT_GOLD:
        return LOCKSTATE_GOLD;
    default:
        return LOCKSTATE_LOCKED;
    }
}

/// What each ETableTheme's folders on the disc are called.
inline constexpr std::array<const char*, kNumThemes> s_pThemeNames = {"HALLOWEEN", "SPACE",   "SPORTS",  "SHOWTIME",
                                                                      "MUSIC",     "FACTORY", "AQUATIC", "PREHISTORIC"};

inline constexpr const char* s_pMenuMusicFilename = "DATA\\MUSIC\\T1_MAIN_.DSP";

/// The music of each ETableTheme.
inline constexpr std::array<const char*, kNumThemes> s_pMusicFilenames = {
    "DATA\\MUSIC\\HALLOWEE.DSP", "DATA\\MUSIC\\SPACE.DSP",   "DATA\\MUSIC\\SPORTS.DSP",  "DATA\\MUSIC\\SHOWTIME.DSP",
    "DATA\\MUSIC\\MUSIC.DSP",    "DATA\\MUSIC\\FACTORY.DSP", "DATA\\MUSIC\\AQUATIC.DSP", "DATA\\MUSIC\\PREHISTO.DSP"};
