/// The results of a two-player minigame. Whoever grabbed more beans wins, whatever the medals.
#pragma once

#include "FrontEnd/Results/GameStateTwoPlayerResultsBase.h"

#include <array>

// Holds both players' outcomes and the number of beans at the start until the screen is entered.
// SetPlayerResults has to be called before that, because OnEnter reads the stored values to rank
// the players and fill their rows.
class GameStateMinigameMultiplayerResults : public GameStateTwoPlayerResultsBase
{
public:
    static constexpr EGameState kState = GAMESTATE_MINIGAMEMULTIPLAYERRESULTS;

    struct PlayerResult
    {
        ETableResult result = TABLERESULT_NOMEDAL;
        int grabbed = 0;
    };

    void SetPlayerResults(const PlayerResult& first, const PlayerResult& second, int beansAtStart)
    {
        m_players = {first, second};
        m_beansAtStart = beansAtStart;
    }

private:
    void OnEnter() override;
    void AddPlayer(int player);

    std::array<PlayerResult, kMaxPlayers> m_players;
    int m_beansAtStart = 0;
};
