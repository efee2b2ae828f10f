/// A record of the sounds that the game asks for. A suite that links it has it in place of the game's
/// PlaySound.
#pragma once

#include "Game/Sounds.h"

#include <vector>

/// The sounds played since the last call.
std::vector<ESounds> TakeSounds();
