/// The two surveys. Both start from the main menu, play each level in a copy of the game, and print a line on it.
#pragma once

#include "Tools/Autoplay/Level.h"

#include <span>

/// Returns whether every level was won with gold.
bool ReportMedals(Playtest& game, std::span<const Level> levels, int processes);

/// How a player who shoots at random fares. Returns whether every level could be played.
bool ReportDifficulty(Playtest& game, std::span<const Level> levels, int processes);
