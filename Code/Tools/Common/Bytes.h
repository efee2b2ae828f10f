/// The contents of a file, and the way from and to text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

inline std::string ToText(std::span<const std::uint8_t> bytes)
{
    return {bytes.begin(), bytes.end()};
}
