/*
 * Steps one shared 32-bit state by a linear congruential rule and fits each 15-bit draw to the
 * range asked for.
 */
#include "Engine/Core/Random.h"

#include <cstdint>

namespace
{
constexpr int kLargestDraw = 0x7FFF;

std::uint32_t g_state = 0;

/// Our own generator, because the C library's differs from one system to the next.
int Draw()
{
    constexpr std::uint32_t kMultiplier = 1103515245;
    constexpr std::uint32_t kIncrement = 12345;
    g_state = g_state * kMultiplier + kIncrement;
    // The upper bits are used because the low bits of such a generator repeat after short periods.
    return static_cast<int>(g_state >> 16) & kLargestDraw;
}
} // namespace

Random::Random()
{
    if (m_iSeed == kNeverSeeded)
        SetSeed(0);
}

void Random::SetSeed(int seed)
{
    g_state = static_cast<std::uint32_t>(seed);
    m_iSeed = seed;
}

int Random::GetInt(int min, int max)
{
    const int draw = Draw();
    // The 64-bit difference cannot overflow, and an empty range still uses up a draw.
    return max > min ? min + static_cast<int>(draw % (std::int64_t{max} - min)) : min;
}

float Random::GetFloat(float min, float max)
{
    return min + (static_cast<float>(Draw()) / kLargestDraw) * (max - min);
}

bool Random::GetBool()
{
    return Draw() % 2 == 0;
}
