/// The base of timed animations of a value.
#pragma once

#include "Engine/Animation/CycleClock.h"

/// An animation belongs to its user, who initialises it with settings, which it copies, and hands it to the
/// `AnimationSystem`. It leaves the system by itself when it is terminated or destroyed.
class Anim
{
public:
    using AnimSettings = CycleSettings;

    Anim() = default;
    Anim(const Anim&) = delete;
    Anim& operator=(const Anim&) = delete;
    virtual ~Anim();

    void Terminate();

    /// Called by the system. Users go through `StartAnim` and `StopAnim`.
    void Start();
    virtual void Stop() { m_active = false; }
    /// True when the animation has finished.
    virtual bool Update(Time delta) = 0;

    /// Goes back to the start, and shows it. Does nothing before `Initialise`.
    void Reset();

    bool IsInitialised() const { return m_initialised; }
    bool IsActive() const { return m_active; }
    Time GetTimeRemaining() const { return m_clock.GetRemaining(); }
    Time GetCurrentDuration() const { return m_clock.GetElapsed(); }
    float GetTimeLambda() const { return m_clock.GetLambda(); }

protected:
    void Initialise(const AnimSettings& settings);
    /// Takes up the kind's own settings and writes the starting value.
    virtual void ApplySettings() = 0;
    bool StepClock(Time delta) { return m_clock.Step(delta); }

private:
    CycleClock m_clock;
    bool m_initialised = false;
    bool m_active = false;
};
