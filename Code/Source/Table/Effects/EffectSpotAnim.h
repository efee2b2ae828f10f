/// Plays a flip-book of textures at one spot.
#pragma once

#include "Engine/Core/Vec3.h"
#include "Engine/Effects/Effect.h"
#include "GFX/Frame.h"
#include "GFX/RenderableSpriteArray.h"

class EffectSpotAnim final : public Effect
{
public:
    /// A duration of zero stands for one pass through the pages.
    struct EffectSpotAnimSettings : EffectSettings
    {
        GFX::Frame* parent = nullptr; ///< What the effect hangs on while it runs.
        Vec3 position;
        GFX::TextureSpan textures;    ///< At least one.
        float framesPerSecond = 0.0f; ///< Above zero.
        float rotation = 0.0f;
    };

    void SetupEffect(const EffectSpotAnimSettings& settings);
    void Start() override;
    void Stop() override;
    void Reset() override;
    bool Update(Time delta) override;
    void Render(GFX::Renderer& renderer) override;

    GFX::RenderableSpriteArray& GetSprite() { return m_pages; }

private:
    GFX::Frame* m_parent = nullptr;
    GFX::Frame m_frame;
    GFX::RenderableSpriteArray m_pages;
    Time m_pageDuration;
};
