/// The contents of a binary file, and numbers appended to it in a stated byte order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Disc
{
using Bytes = std::vector<std::uint8_t>;

inline void AppendU8(Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
}

inline void AppendU16Little(Bytes& bytes, std::uint32_t value)
{
    AppendU8(bytes, value);
    AppendU8(bytes, value >> 8);
}

inline void AppendU32Little(Bytes& bytes, std::uint32_t value)
{
    AppendU16Little(bytes, value);
    AppendU16Little(bytes, value >> 16);
}

inline void AppendU16Big(Bytes& bytes, std::uint32_t value)
{
    AppendU8(bytes, value >> 8);
    AppendU8(bytes, value);
}

inline void AppendU32Big(Bytes& bytes, std::uint32_t value)
{
    AppendU16Big(bytes, value >> 16);
    AppendU16Big(bytes, value);
}

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}
} // namespace Disc
