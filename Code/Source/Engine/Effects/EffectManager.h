/// Runs the started effects and draws them in groups.
#pragma once

#include "Engine/Animation/RunningSet.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Effects/Effect.h"

/// Running effects are addressed by the handle that starting them returned.
class EffectManager : public Singleton<EffectManager>
{
public:
    static constexpr int kMaxEffects = 32;

    /// `kNoHandle` when the manager is full.
    int StartEffect(Effect& effect) { return m_running.Start(effect); }
    /// A handle that is not running is ignored.
    void StopEffect(int handle) { m_running.Stop(handle); }
    void StopAll() { m_running.StopAll(); }
    bool IsEffectActive(int handle) const { return m_running.IsRunning(handle); }

    void Update(Time delta) { m_running.Update(delta); }
    /// Draws the running effects that have this render id.
    void RenderID(GFX::Renderer& renderer, int renderId) const;

private:
    friend class Effect;

    RunningSet<Effect, kMaxEffects> m_running;
};
