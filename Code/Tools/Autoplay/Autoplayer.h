/// Players for the real game, who touch nothing but the remote. Each plays the turn that is under way, of a table or of
/// a minigame, and returns as soon as it is decided. The same game always gets the same play.
#pragma once

#include "Game/GameEnums.h"

class Playtest;

enum class Ambition
{
    Gold,
    /// Any medal, for much less thought.
    Win,
    /// To run out of beans at a table, and to grab none in a minigame.
    Lose,
};

/// Looks ahead in copies of the process. The result falls short of the ambition if no way was found.
ETableResult Autoplay(Playtest& game, Ambition ambition);

/// At a table: any aim and any power, with no swapping and no sucking. In a minigame: hasty stabs at any bean.
ETableResult PlayAtRandom(Playtest& game, unsigned seed);
