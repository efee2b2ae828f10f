/// What has to be loaded before each of the heavy states, as a list of small steps.
#pragma once

#include "Engine/Resources/ResInfo.h"
#include "Game/GameStateId.h"

#include <functional>
#include <variant>
#include <vector>

class StateMachine;

/// Something to do, or a single texture to load.
using LoadingStep = std::variant<std::function<void()>, ResInfoTexture>;
using LoadingPlan = std::vector<LoadingStep>;

/// The steps for the game manager's current table. Each is to be taken only when the resource loader is idle.
LoadingPlan PlanLoading(EGameState target, StateMachine& machine);
