/// The count-down that animations and effects share.
#pragma once

#include "Engine/Core/Time.h"

/// What happens at the end of a cycle while loops are left.
enum ECycleMode : int
{
    CYCLEMODE_ONCE, ///< No further cycle starts: with loops left, the clock waits there until it is stopped.
    CYCLEMODE_LOOP
};

/// A loop count that never runs out.
constexpr int kLoopForever = -1;

/// The handle of no animation and no effect.
constexpr int kNoHandle = -1;

/// How long something runs: one cycle of `duration`, and in `CYCLEMODE_LOOP` another `loopCount` of them.
struct CycleSettings
{
    ECycleMode mode = CYCLEMODE_ONCE;
    int loopCount = 0;
    Time duration{};
};

/// Counts cycles down. Until it is first reset, and with an infinite duration, it never finishes.
class CycleClock
{
public:
    /// The mode and the loop count take effect at the next `Reset`.
    void SetSettings(const CycleSettings& settings) { m_settings = settings; }
    void Reset();

    /// True when the last cycle has ended. Time that overshoots a cycle's end is dropped.
    bool Step(Time delta);

    Time GetRemaining() const { return m_remaining; }
    Time GetElapsed() const { return m_settings.duration - m_remaining; }
    /// How far this cycle has come, from 0 to 1. A cycle of no length is at its end.
    float GetLambda() const;

private:
    CycleSettings m_settings;
    ECycleMode m_mode = CYCLEMODE_ONCE;
    int m_loopsLeft = 0;
    Time m_remaining = kInfiniteTime;
};
