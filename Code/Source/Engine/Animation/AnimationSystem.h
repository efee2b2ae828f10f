/// Runs the started animations, once a game step.
#pragma once

#include "Engine/Animation/Anim.h"
#include "Engine/Animation/RunningSet.h"
#include "Engine/Core/Singleton.h"

/// Running animations are addressed by the handle that starting them returned.
class AnimationSystem : public Singleton<AnimationSystem>
{
public:
    static constexpr int kMaxAnims = 64;

    /// `kNoHandle` when the system is full or the animation has not been initialised.
    int StartAnim(Anim& anim) { return anim.IsInitialised() ? m_running.Start(anim) : kNoHandle; }
    /// A handle that is not running is ignored.
    void StopAnim(int handle) { m_running.Stop(handle); }
    void StopAll() { m_running.StopAll(); }
    bool IsAnimActive(int handle) const { return m_running.IsRunning(handle); }

    void Update(Time delta) { m_running.Update(delta); }

private:
    friend class Anim;

    RunningSet<Anim, kMaxAnims> m_running;
};
