/// The base of short, timed visual effects.
#pragma once

#include "Engine/Animation/CycleClock.h"

namespace GFX
{
class Renderer;
}

/// An effect lives in its owner's pool and is handed to the `EffectManager` to run. It leaves the manager by itself
/// when it is terminated or destroyed.
///
/// A kind of effect extends `EffectSettings` and has an `Initialise` of its own, which keeps what it needs of them and
/// then calls this class's. Settings are copied, so callers build them on the stack.
class Effect
{
public:
    struct EffectSettings : CycleSettings
    {
        int renderId = 0; ///< The group that `EffectManager::RenderID` draws the effect in.
    };

    Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    virtual ~Effect();

    /// Readies the effect for settings that come later.
    void Initialise();
    void Initialise(const EffectSettings& settings);
    /// Takes new settings; the effect is pending until it is started.
    void SetupEffect(const EffectSettings& settings);
    virtual void Terminate();

    /// Called by the manager. Owners go through `StartEffect` and `StopEffect`.
    virtual void Start();
    virtual void Stop() { m_active = false; }
    /// Starts the count-down afresh.
    virtual void Reset() { m_clock.Reset(); }
    /// Counts down; true when the effect has finished.
    virtual bool Update(Time delta) { return m_clock.Step(delta); }
    virtual void Render(GFX::Renderer&) {}

    bool IsInitialised() const { return m_initialised; }
    bool IsActive() const { return m_active; }
    bool IsPending() const { return m_pending; }

    Time GetTimeRemaining() const { return m_clock.GetRemaining(); }
    /// The time that has passed in this cycle.
    Time GetCurrentDuration() const { return m_clock.GetElapsed(); }
    float GetTimeLambda() const { return m_clock.GetLambda(); }
    const EffectSettings& GetEffectSettings() const { return m_settings; }

    /// The manager's handle, kept here by whoever started the effect.
    int GetHandle() const { return m_handle; }
    void SetHandle(int handle) { m_handle = handle; }

private:
    EffectSettings m_settings;
    CycleClock m_clock;
    int m_handle = kNoHandle;
    bool m_initialised = false;
    bool m_active = false;
    bool m_pending = false;
};
