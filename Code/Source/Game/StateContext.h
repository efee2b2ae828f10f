/// What every state is handed on every call.
#pragma once

#include "Engine/Core/Time.h"
#include "Game/GameStateId.h"

class Random;
class StateMachine;

struct StateContext
{
    /// The length of the current step.
    Time step;
    /// The game's clock, which only steps advance.
    Time total;
    Random* random = nullptr;
    StateMachine* machine = nullptr;
    /// The state that the loading screen prepares and then goes on to.
    EGameState loadTarget = GAMESTATE_NONE;
};
