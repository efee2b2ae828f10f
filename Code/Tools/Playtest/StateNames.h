/// The states by name, for scripts and reports.
#pragma once

#include "Game/GameStateId.h"

#include <optional>
#include <string_view>

std::string_view GetStateName(EGameState state);
std::optional<EGameState> FindState(std::string_view name);
