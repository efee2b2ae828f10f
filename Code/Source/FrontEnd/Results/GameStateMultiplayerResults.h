/// The results of a two-player table.
#pragma once

#include "FrontEnd/Results/GameStateTwoPlayerResultsBase.h"

#include <array>
#include <cstdint>

class GameStateMultiplayerResults : public GameStateTwoPlayerResultsBase
{
public:
    static constexpr EGameState kState = GAMESTATE_MULTIPLAYERRESULTS;

    struct PlayerResult
    {
        ETableResult result = TABLERESULT_UNDECIDED;
        /// Points in the cup modes, milliseconds in the others.
        std::uint32_t value = 0;
        /// Whether the table's secondary objective stood met, which is shown for a player who failed.
        bool secondaryMet = false;
    };

    void SetPlayerResults(const PlayerResult& first, const PlayerResult& second) { m_players = {first, second}; }

    /// Greater when the first did better: by the better medal, any medal over a failure, and then by the value.
    static std::strong_ordering Compare(const PlayerResult& first, const PlayerResult& second, EGameMode mode);

private:
    void OnEnter() override;
    void AddPlayer(int player, EGameMode mode);

    std::array<PlayerResult, kMaxPlayers> m_players;
};
