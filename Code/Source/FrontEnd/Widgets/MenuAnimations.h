/// How the items of a menu fly in, fly out and pulse, and the settings that the screens share.
#pragma once

#include "Engine/Animation/AnimPulse.h"

/// A sideways flight between an item's resting place and a point away from it.
struct MenuFlight
{
    float farX;     ///< Where the first item starts (flying in) or ends (flying out), in its group.
    int durationMs; ///< How long the first item takes.
    int staggerMs;  ///< Item i takes i times this longer than the item before it.
};

/// The two values that shape a pulse, such as the scales of a highlighted item.
struct MenuPulse
{
    float from;
    float to;
};

struct MenuAnimations
{
    MenuFlight flyIn;
    MenuFlight flyOut;
    MenuPulse pulse;
};

inline constexpr MenuPulse kGentlePulse{0.875f, 1.125f};
inline constexpr MenuPulse kStrongPulse{0.75f, 1.25f};

/// Lists that sweep in from beyond the left edge.
inline constexpr MenuAnimations kSweepAnimations{{-500.0f, 500, 10}, {800.0f, 500, 20}, kGentlePulse};
/// Menus that are in place almost at once.
inline constexpr MenuAnimations kQuickAnimations{{-10.0f, 100, 10}, {800.0f, 100, 10}, kGentlePulse};
/// Pop-ups, briefings and results.
inline constexpr MenuAnimations kPopupAnimations{{-10.0f, 100, 10}, {800.0f, 100, 10}, kStrongPulse};
/// The profile screens, whose items follow one another closely.
inline constexpr MenuAnimations kProfileAnimations{{-10.0f, 100, 1}, {800.0f, 100, 0}, kGentlePulse};

/// Settings that swing the target to and fro until the animation is stopped.
inline AnimPulse::AnimPulseSettings MakeEndlessPulse(float& target, MenuPulse pulse, Time period)
{
    return {{CYCLEMODE_LOOP, kLoopForever, period}, pulse.from, pulse.to, &target, PULSESTYLE_SINE};
}
