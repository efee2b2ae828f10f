/// An animation that moves a float from one value to another.
#pragma once

#include "Engine/Animation/Anim.h"

enum ERampStyle : int
{
    RAMPSTYLE_LINEAR,
    RAMPSTYLE_COSINE
};

/// Writes `from` when it starts and exactly `to` when it finishes.
class AnimRamp : public Anim
{
public:
    struct AnimRampSettings : AnimSettings
    {
        float from = 0.0f;
        float to = 0.0f;
        float* target = nullptr;
        ERampStyle style = RAMPSTYLE_LINEAR;
    };

    /// A running ramp keeps its old ends and target until it is started or reset.
    void Initialise(const AnimRampSettings& settings);
    bool Update(Time delta) override;

    const AnimRampSettings& GetSettings() const { return m_settings; }

private:
    void ApplySettings() override;
    void Write(float value) const;

    AnimRampSettings m_settings;
    AnimRampSettings m_current;
};
