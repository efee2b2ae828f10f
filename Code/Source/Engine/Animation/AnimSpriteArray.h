/// A flip-book: an animation that steps a sprite array through its textures.
#pragma once

#include "Engine/Animation/Anim.h"

namespace GFX
{
class RenderableSpriteArray;
}

/// Shows each frame from the first to the last for an equal share of a cycle.
class AnimSpriteArray : public Anim
{
public:
    /// As a first frame, the array's first texture; as a last frame, its last.
    static constexpr int kEndOfArray = -1;

    /// A duration of 0 stands for one pass at `framesPerSecond`.
    struct AnimSpriteArraySettings : AnimSettings
    {
        int firstFrame = kEndOfArray;
        int lastFrame = kEndOfArray;
        float framesPerSecond = 10.0f;
        bool holdLastFrame = true; ///< Otherwise the first frame is shown again at the end.
        GFX::RenderableSpriteArray* sprite = nullptr;
    };

    void Initialise(const AnimSpriteArraySettings& settings);
    void Stop() override;
    bool Update(Time delta) override;

private:
    void ApplySettings() override;
    bool HasSprite() const;
    int GetNumFrames() const { return m_settings.lastFrame - m_settings.firstFrame + 1; }
    void ShowFrame(int frame) const;
    void ShowRestingFrame() const;

    AnimSpriteArraySettings m_settings;
};
