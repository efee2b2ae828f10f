/// The state that releases everything and then waits for the console to end the program. No screen leads to it.
#pragma once

#include "Game/GameState.h"

class GameStateExit : public GameState
{
public:
    static constexpr EGameState kState = GAMESTATE_EXIT;

    void Enter(StateContext& context) override;

private:
    static void FreeResources();
};
