/// The lines of the credits, which roll upwards without end and fade in and out at the edges of a band.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"
#include "Game/LanguageStrings.h"

#include <array>

class FrontEndCreditRoll : public GuiComponent
{
public:
    /// Lays the lines out in the current language, and starts below the band.
    void Setup();
    void Terminate() override;
    /// Rolls on by one step.
    void Update() override;
    void Render(GFX::Renderer& renderer) override;

    const FrontEndMenuSelectableText& GetLine(int index) const { return m_lines[index]; }

private:
    static constexpr int kNumLines = TEXT_CREDIT_LINE_LAST - TEXT_CREDIT_LINE_FIRST + 1;

    void ScrollTo(float offset);

    std::array<FrontEndMenuSelectableText, kNumLines> m_lines;
    float m_scrollEnd = 0.0f;
};
