/// Makes a collectable's picture wobble, by pulsing its width and its height at different rates.
#pragma once

#include "Engine/Animation/AnimPulse.h"
#include "GFX/Sprite.h"

#include <array>

class Wobble
{
public:
    void Initialise(GFX::Sprite& sprite, float fromScale, float toScale);

    /// Starts whichever pulse is not running, as after `AnimationSystem::StopAll`.
    void KeepRunning();
    void Stop();

private:
    struct Axis
    {
        AnimPulse pulse;
        int handle = kNoHandle;
    };

    std::array<Axis, 2> m_axes;
};
