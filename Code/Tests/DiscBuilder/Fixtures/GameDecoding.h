/// What the game's own decoder makes of a sound file on the disc, read apart from the mixer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The first so many samples, looping as the file says; without a count, one pass to the end. A file that the game
/// cannot parse fails the test and gives nothing.
std::vector<int> DecodeAsTheGame(std::span<const std::uint8_t> image, std::optional<std::size_t> count = {});
