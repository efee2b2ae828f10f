/// All that a player does with the remote for one bean.
#pragma once

#include "Engine/Core/Vec3.h"

#include <optional>

struct Shot
{
    /// The pointer's places across the screen, and the steps of the power bar.
    static constexpr int kNumAims = 800;
    static constexpr int kNumPowers = 5;

    /// Whether the bean on the cannon is first exchanged for the next.
    bool swap = false;
    int aim = 0;
    /// From 1. A bonus bean always leaves at full power.
    int power = 1;
    /// Where the pointer waits while the cannon sucks at the falling bean. Without it the bean is left to fall.
    std::optional<int> catchAim;

    /// The least charge that the bar shows as this shot's power, with a margin for rounding.
    float GetCharge() const { return (static_cast<float>(power) + 0.01f) / (kNumPowers + 1); }

    /// A catch has two cues. The cannon turns once the bean is clear of its barrel,
    static bool IsClearOfBarrel(const Vec3& bean, const Vec3& cannon)
    {
        constexpr float kClearance = 230.0f;
        return Vec3::GetDistanceSquared(bean, cannon) > kClearance * kClearance;
    }

    /// and sucks from when the bean comes down to it.
    static bool IsComingDown(const Vec3& bean, const Vec3& direction)
    {
        constexpr float kHeight = 480.0f;
        return direction.y() < 0.0f && bean.y() < kHeight;
    }
};
