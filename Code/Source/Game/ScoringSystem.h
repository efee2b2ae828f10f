/// The scores of both players.
#pragma once

#include "Game/GameEnums.h"
#include "Game/TableScore.h"

#include <array>

// Holds a score for each player, which callers change in place through the reference from
// GetPlayerScore; Reset replaces them all.
class ScoringSystem
{
public:
    void Initialise() { Reset(); }
    void Reset() { m_scores = {}; }

    TableScore& GetPlayerScore(int player) { return m_scores[player]; }

private:
    std::array<TableScore, kMaxPlayers> m_scores;
};
