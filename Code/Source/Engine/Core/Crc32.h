/// The standard CRC-32, which guards the save file and indexes pak archives.
#pragma once

#include <cstdint>
#include <span>

std::uint32_t Crc32_Calculate(std::span<const std::uint8_t> data);
