/// An animation that swells and shrinks a sprite.
#pragma once

#include "Engine/Animation/Anim.h"
#include "Engine/Animation/PulseStyle.h"

namespace GFX
{
class RenderableSprite;
}

/// A pulse written to both scales of a sprite. It sets the scale `from` when it starts and when it finishes.
class AnimSpriteSizePulse : public Anim
{
public:
    struct AnimSpriteSizePulseSettings : AnimSettings
    {
        float from = 1.0f;
        float to = 1.0f;
        GFX::RenderableSprite* sprite = nullptr;
        EPulseStyle style = PULSESTYLE_TRIANGLE;
    };

    /// A running pulse keeps its old scales and sprite until it is started or reset.
    void Initialise(const AnimSpriteSizePulseSettings& settings);
    bool Update(Time delta) override;

private:
    void ApplySettings() override;
    void SetScale(float scale) const;

    AnimSpriteSizePulseSettings m_settings;
    AnimSpriteSizePulseSettings m_current;
};
