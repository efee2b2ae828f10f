/// Unpacks the entries of pak archives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Compression
{
enum EType : int
{
    TYPE_NONE,
    TYPE_ZLIB
};

/// Returns the number of bytes produced, or nothing when the input is damaged or the output does not fit.
std::optional<std::size_t> Decompress(EType type, std::span<std::uint8_t> out, std::span<const std::uint8_t> in);
} // namespace Compression
