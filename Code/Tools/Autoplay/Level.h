/// One of the things that the menus offer to play: a table in a mode, or a minigame.
#pragma once

#include "Game/GameEnums.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Playtest;

struct Level
{
    /// How a turn went.
    struct Record
    {
        ETableResult result = TABLERESULT_UNDECIDED;
        /// In a minigame: the good beans that were launched, those that were grabbed, and how long it lasted.
        int beansUsed = 0;
        int score = 0;
        int seconds = 0;
        /// The level's own: the beans that it starts with, and the score and the time that gold asks for.
        int beansGiven = 0;
        int scoreTarget = 0;
        int secondsTarget = 0;
    };

    using Player = std::function<ETableResult()>;

    static std::vector<Level> ListAll();

    /// Its folder on the disc, in short: SPACE/2, SPACE/CH4_2 or MINIGAME/SPACE.
    std::string GetName() const;
    /// A filter is a name, a theme, a mode (ARCADE, CH1, CH2, CH4, MINIGAME), or a theme and a mode (SPACE/CH1).
    bool Matches(std::string_view filter) const;

    /// From the main menu to the first step of play. False when the game did not get there.
    bool Start(Playtest& game) const;
    /// Has the player play the turn that has been started.
    Record Play(Playtest& game, const Player& player) const;

    EGameMode mode;
    ETableTheme theme;
    int number;
};
