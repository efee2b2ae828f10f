/// The picture that spins at start-up, before anything has been read from the disc.
#pragma once

#include <cstdint>
#include <span>

/// A whole TGA file of 32 x 32 paletted pixels.
std::span<const std::uint8_t> MiniLoadIcon_Get();
