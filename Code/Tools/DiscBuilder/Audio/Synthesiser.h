/// Makes a sound effect from its recipe.
#pragma once

#include "Tools/DiscBuilder/Audio/Recipe.h"
#include "Tools/DiscBuilder/Audio/Wave.h"

namespace Disc
{
/// No effect peaks above this, whatever loudness it asks for, because many can sound at once.
constexpr double kEffectCeiling = -9.0;

/// The wave starts and ends at 0, and lasts no longer than it can be heard.
Wave Synthesise(const Recipe& recipe);
} // namespace Disc
