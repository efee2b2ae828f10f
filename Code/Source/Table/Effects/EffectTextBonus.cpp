/*
 * Turns the effect's progress, from 0 to 1, into the size, angle and alpha of one text. `Update`
 * hands the progress to `Pose`, which sizes the text through `Resize` so that scale and line width
 * change together. `SetupEffect` and `Reset` bring the text back to its smallest size.
 */
#include "Table/Effects/EffectTextBonus.h"

#include "Engine/Core/Maths.h"

#include <cstdint>

namespace
{
constexpr float kSmallest = 1.0f;
constexpr float kLargest = 2.0f;

// A spinning text makes half a turn on its way in and another on its way out.
constexpr float kSpinInEnd = 0.2f;
constexpr float kSpinOutStart = 0.8f;
constexpr float kUpright = 2.0f * kPi;

constexpr int kFullChannel = 255;

// The clamp keeps the product within a byte. The fraction is dropped, so 0.5 gives 127.
std::uint8_t ToChannel(float share)
{
    return static_cast<std::uint8_t>(kFullChannel * Maths_Clamp(share, 0.0f, 1.0f));
}
} // namespace

void EffectTextBonus::SetupEffect(const EffectTextBonusSettings& settings)
{
    // Needed before the `Resize` below, which works from it.
    m_lineWidth = settings.lineWidth;
    m_spin = settings.spin;
    m_textItem.Initialise(settings.font);
    m_textItem.SetText(settings.text);
    m_textItem.SetColour(ToChannel(settings.colour.x()), ToChannel(settings.colour.y()), ToChannel(settings.colour.z()),
                         kFullChannel);
    Resize(kSmallest);
    Effect::SetupEffect(settings);
}

void EffectTextBonus::Reset()
{
    Effect::Reset();
    Resize(kSmallest);
}

bool EffectTextBonus::Update(Time delta)
{
    const bool finished = Effect::Update(delta);
    Pose(Maths_Clamp(GetTimeLambda(), 0.0f, 1.0f));
    return finished;
}

void EffectTextBonus::Render(GFX::Renderer& renderer)
{
    m_textItem.Render(renderer);
}

void EffectTextBonus::Pose(float progress)
{
    float scale = Maths_InterpolateSine(progress, kSmallest, kLargest);
    float rotation = m_spin ? kUpright : 0.0f;
    if (m_spin && progress <= kSpinInEnd)
    {
        rotation = Maths_InterpolateSine(progress / kSpinInEnd, kUpright - kPi, kUpright);
    }
    else if (m_spin && progress > kSpinOutStart)
    {
        // Stretches the last fifth to run from 0 to 1: a progress of 0.9 gives 0.5. The text also
        // shrinks here, which replaces the scale worked out above.
        const float leaving = (progress - kSpinOutStart) / (1.0f - kSpinOutStart);
        rotation = Maths_InterpolateSine(leaving, kUpright, kUpright + kPi);
        scale = Maths_InterpolateSine(leaving, kLargest, kSmallest);
    }

    Resize(scale);
    m_textItem.SetRotation(rotation);
    // Opaque at the start, and faded out fully at a progress of 1.
    m_textItem.SetAlpha(kFullChannel - ToChannel(progress));
}

/// The lines widen with the text, from half the line width to all of it.
void EffectTextBonus::Resize(float scale)
{
    m_textItem.SetScale(scale);
    m_textItem.SetLineWidth(m_lineWidth / (kSmallest + kLargest - scale));
}
