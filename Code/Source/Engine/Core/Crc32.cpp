/*
 * Works through the data a byte at a time, using a table built at compile time that holds the
 * effect of eight single-bit steps.
 */
#include "Engine/Core/Crc32.h"

#include <array>

namespace
{
constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;

constexpr std::array<std::uint32_t, 256> Crc32_Init()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte)
    {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder >> 1) ^ ((remainder & 1) != 0 ? kReflectedPolynomial : 0);
        table[byte] = remainder;
    }
    return table;
}

constexpr auto s_uiCrcTable = Crc32_Init();
} // namespace

std::uint32_t Crc32_Calculate(std::span<const std::uint8_t> data)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : data)
        crc = (crc >> 8) ^ s_uiCrcTable[(crc ^ byte) & 0xFF];
    // Empty data gives 0, since the starting value is inverted straight back.
    return ~crc;
}
