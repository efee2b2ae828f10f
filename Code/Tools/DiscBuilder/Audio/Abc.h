/// Turns a score in ABC notation into notes, by way of the program abc2midi.
#pragma once

#include "Tools/DiscBuilder/Audio/Midi.h"

#include <filesystem>

namespace Disc
{
/// Even a warning is an error: a bar of the wrong length would put its voice out of step for the rest of the piece.
Performance ReadAbc(const std::filesystem::path& score);
} // namespace Disc
