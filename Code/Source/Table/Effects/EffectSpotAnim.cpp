/*
 * Shows a row of textures one after another, choosing the page from the time played rather than by
 * counting updates. `SetupEffect` fixes the page length and leaves the parent alone; `Start` hangs
 * the frame on the parent and `Stop` takes it off again.
 */
#include "Table/Effects/EffectSpotAnim.h"

#include <cassert>
#include <cstdint>

void EffectSpotAnim::SetupEffect(const EffectSpotAnimSettings& settings)
{
    constexpr float kMillisecondsPerSecond = 1000.0f;
    assert(settings.framesPerSecond > 0.0f && settings.framesPerSecond <= kMillisecondsPerSecond);
    assert(!settings.textures.empty());

    m_parent = settings.parent;
    m_frame.Clear();
    m_frame.SetLocalPosition(settings.position);
    m_pages.Initialise(m_frame, settings.textures);
    m_pages.GetSprite().SetRotationRadiansZ(settings.rotation);
    // Cut to whole milliseconds: 15 a second gives 66 ms, so six pages last 396 ms. The assertion
    // above keeps this at 1 ms or more, and `Update` divides by it.
    m_pageDuration = Time(static_cast<std::uint32_t>(kMillisecondsPerSecond / settings.framesPerSecond));

    EffectSettings timing = settings;
    if (timing.duration == Time())
        timing.duration = m_pageDuration * Time(settings.textures.size());
    Effect::Initialise(timing);
}

void EffectSpotAnim::Start()
{
    Effect::Start();
    if (m_parent)
        m_parent->AttachFrame(m_frame);
}

void EffectSpotAnim::Stop()
{
    Effect::Stop();
    m_frame.DetachAll();
}

void EffectSpotAnim::Reset()
{
    Effect::Reset();
    m_pages.GetSpriteArray().SetTexture(0);
}

bool EffectSpotAnim::Update(Time delta)
{
    const bool finished = Effect::Update(delta);
    GFX::SpriteArray& pages = m_pages.GetSpriteArray();
    const auto pagesTurned = static_cast<int>(GetCurrentDuration().GetTime() / m_pageDuration.GetTime());
    // The last page is held at the end, where the remainder would jump back to page 0: 6 % 6.
    pages.SetTexture(finished ? pages.GetNumTextures() - 1 : pagesTurned % pages.GetNumTextures());
    return finished;
}

void EffectSpotAnim::Render(GFX::Renderer& renderer)
{
    m_pages.Render(renderer);
}
