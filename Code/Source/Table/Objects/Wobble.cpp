/*
 * Runs two endless sine pulses on a sprite, one on each scale; with cycles of 1000 and 850 they
 * come back into step every 17000.
 */
#include "Table/Objects/Wobble.h"

#include "Engine/Animation/AnimationSystem.h"

namespace
{
constexpr CycleSettings kWidthCycle{CYCLEMODE_LOOP, kLoopForever, Time(1000)};
constexpr CycleSettings kHeightCycle{CYCLEMODE_LOOP, kLoopForever, Time(850)};
} // namespace

void Wobble::Initialise(GFX::Sprite& sprite, float fromScale, float toScale)
{
    // Pulses still running from an earlier call are stopped before their settings change.
    Stop();
    m_axes[0].pulse.Initialise({kWidthCycle, fromScale, toScale, &sprite.GetHorizontalScale(), PULSESTYLE_SINE});
    m_axes[1].pulse.Initialise({kHeightCycle, fromScale, toScale, &sprite.GetVerticalScale(), PULSESTYLE_SINE});
}

void Wobble::KeepRunning()
{
    // An active pulse is left alone, so repeated calls do not restart it.
    for (Axis& axis : m_axes)
        if (!axis.pulse.IsActive())
            axis.handle = AnimationSystem::GetInstance().StartAnim(axis.pulse);
}

void Wobble::Stop()
{
    for (const Axis& axis : m_axes)
        AnimationSystem::GetInstance().StopAnim(axis.handle);
}
