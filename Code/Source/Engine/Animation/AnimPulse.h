/// An animation that moves a float back and forth.
#pragma once

#include "Engine/Animation/Anim.h"
#include "Engine/Animation/PulseStyle.h"

/// Writes `from` when it starts and when it finishes. Stopped early, it leaves the value where it is.
class AnimPulse : public Anim
{
public:
    struct AnimPulseSettings : AnimSettings
    {
        float from = 0.0f;
        float to = 0.0f;
        float* target = nullptr;
        EPulseStyle style = PULSESTYLE_TRIANGLE;
    };

    /// A running pulse keeps its old ends and target until it is started or reset.
    void Initialise(const AnimPulseSettings& settings);
    bool Update(Time delta) override;

    const AnimPulseSettings& GetSettings() const { return m_settings; }

private:
    void ApplySettings() override;
    void Write(float value) const;

    AnimPulseSettings m_settings;
    AnimPulseSettings m_current;
};
