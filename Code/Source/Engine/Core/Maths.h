/// Small single-precision helpers: limits, curves and angles.
#pragma once

#include <cmath>
#include <limits>
#include <numbers>

inline constexpr float kPi = std::numbers::pi_v<float>;

/// The upper bound is tested first, so it wins when the bounds cross.
constexpr float Maths_Clamp(float value, float min, float max)
{
    if (value > max)
        return max;
    return value < min ? min : value;
}

constexpr float Maths_Max(float a, float b)
{
    return b <= a ? a : b;
}

constexpr float Maths_Lerp(float a, float b, float t)
{
    return a + t * (b - a);
}

constexpr float Maths_Interpolate(float t, float a, float b)
{
    return Maths_Lerp(a, b, t);
}

/// Eases in and out from a at t = 0 to b at t = 1.
inline float Maths_InterpolateSine(float t, float a, float b)
{
    return a + (b - a) * 0.5f * (1.0f + std::cos(kPi * t - kPi));
}

constexpr float Maths_DegreesToRadians(float degrees)
{
    return degrees * (1.0f / 180.0f) * kPi;
}

/// Truncates toward zero like a cast, but is defined for every float: it saturates, and NaN gives 0.
constexpr int Maths_ToInt(float value)
{
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit)
        return std::numeric_limits<int>::max();
    if (value >= -kLimit)
        return static_cast<int>(value);
    return value < 0.0f ? std::numeric_limits<int>::min() : 0;
}
