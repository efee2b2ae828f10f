/// A text that grows and fades away, spinning in and out if asked to: scores, captions and the countdown.
#pragma once

#include "Engine/Core/Vec3.h"
#include "Engine/Core/WString.h"
#include "Engine/Effects/Effect.h"
#include "Engine/Gui/GuiWTextItem.h"

class EffectTextBonus final : public Effect
{
public:
    struct EffectTextBonusSettings : EffectSettings
    {
        WString text;
        Vec3 colour; ///< Red, green and blue, from 0 to 1.
        const GFX::BMFont* font = nullptr;
        float lineWidth = 0.0f; ///< Where the text wraps at its largest.
        bool spin = false;
    };

    /// Takes the settings and leaves the effect pending. Needs no `Initialise` first, and keeps the position.
    void SetupEffect(const EffectTextBonusSettings& settings);
    void Reset() override;
    bool Update(Time delta) override;
    void Render(GFX::Renderer& renderer) override;

    void SetPosition(const Vec3& position) { m_textItem.SetLocalPosition(position); }
    void SetPosition(float x, float y, float z) { SetPosition(Vec3(x, y, z)); }
    GFX::Frame& GetFrame() { return m_textItem.GetFrame(); }
    const GuiWTextItem& GetTextItem() const { return m_textItem; }

private:
    void Pose(float progress);
    void Resize(float scale);

    float m_lineWidth = 0.0f;
    bool m_spin = false;
    GuiWTextItem m_textItem;
};
