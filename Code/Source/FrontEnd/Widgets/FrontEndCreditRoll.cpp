/*
 * Stacks the lines downwards in one frame and moves that frame up a step per Update. Each move
 * sets every line's opacity anew from its height on the screen, and past the end the roll starts
 * over.
 */
#include "FrontEnd/Widgets/FrontEndCreditRoll.h"

#include "FrontEnd/Widgets/MenuArt.h"

#include <algorithm>

namespace
{
constexpr float kCentreX = 400.0f;
constexpr float kFirstLineY = 10.0f;
constexpr float kLinePitch = 40.0f;
constexpr float kWrapWidth = 300.0f;
constexpr float kScrollPerStep = 1.0f;

constexpr float kBandBottom = 120.0f;
constexpr float kBandTop = 400.0f;
constexpr float kFadeHeight = 50.0f;

/// What a language file holds in place of a line that the credits do not use.
constexpr std::wstring_view kMissingText = L"!ERROR!";

void FadeByHeight(FrontEndMenuSelectableText& line)
{
    // The distance to the nearer edge of the band decides. At y = 145 it is 25, which gives an
    // alpha of 0.5; at 300 it is 100, which is clamped to 1; at 410 it is negative, and the line
    // is inactive.
    const float y = line.GetWorldPosition().y();
    const float depthInBand = std::min(y - kBandBottom, kBandTop - y);
    line.SetActive(depthInBand >= 0.0f);
    line.SetAlpha(std::clamp(depthInBand / kFadeHeight, 0.0f, 1.0f));
}
} // namespace

void FrontEndCreditRoll::Setup()
{
    Initialise();
    const GFX::BMFont* font = MenuArt::GetMenuFont();
    float y = kFirstLineY;
    for (int index = 0; index < kNumLines; ++index)
    {
        const std::wstring_view text = GetText(static_cast<ELanguageStrings>(TEXT_CREDIT_LINE_FIRST + index));
        FrontEndMenuSelectableText& line = m_lines[index];
        line.Setup(text, {{0, y, -2}, kWrapWidth});
        line.SetVJustification(GFX::BMFont::VJUSTIFY_TOP);
        line.SetVisible(text != kMissingText);
        GetFrame().AttachFrame(line.GetFrame());
        // A text that wraps onto two lines moves the next one down by 80. Without a font each text
        // counts as one line, and a hidden line still takes up its space.
        y -= kLinePitch * (font != nullptr ? font->GetNumLines(text, 1.0f, kWrapWidth) : 1);
    }
    // At this offset the end of the last line has reached the top of the band. If y ends at -1990,
    // that is 2390.
    m_scrollEnd = kBandTop - y;
    ScrollTo(0.0f);
}

void FrontEndCreditRoll::Terminate()
{
    for (FrontEndMenuSelectableText& line : m_lines)
        line.Terminate();
    GuiComponent::Terminate();
}

void FrontEndCreditRoll::Update()
{
    const float offset = GetLocalPosition().y() + kScrollPerStep;
    ScrollTo(offset < m_scrollEnd ? offset : 0.0f);
}

void FrontEndCreditRoll::Render(GFX::Renderer& renderer)
{
    for (FrontEndMenuSelectableText& line : m_lines)
        line.Render(renderer);
}

void FrontEndCreditRoll::ScrollTo(float offset)
{
    SetLocalPosition({kCentreX, offset, -2});
    // The lines hang on this frame, so their world heights are right only after the move above.
    std::ranges::for_each(m_lines, FadeByHeight);
}
