/*
 * Puts up one or two lines of large text, centred across the screen, that pulse together. Show
 * hides what was there, sets the lines and starts a looping pulse that works on m_alpha through a
 * pointer. Render then gives that one value to both lines, so they brighten and fade in step.
 */
#include "Play/TurnPrompt.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Format.h"
#include "Engine/Resources/ResourceManager.h"
#include "Game/GameManager.h"
#include "Game/LanguageStrings.h"
#include "Table/Effects/Caption.h"

namespace
{
constexpr Time kPulseTime(2000);
constexpr float kFaintest = 1.0f;
constexpr float kBrightest = 255.0f;

void ShowLine(GuiWTextItem& line, std::wstring_view text, float height, float width)
{
    line.Initialise(FindFont("LargeFont"));
    line.SetText(text);
    line.SetLineWidth(width);
    line.SetLocalPosition(Vec3(kScreenCentre.x(), height, -1.0f));
    line.SetActive(true);
}
} // namespace

void TurnPrompt::Show(const Layout& layout)
{
    // Ends a pulse that is still running before m_pulse is set up again, and takes away a caption
    // that a single player would not get.
    Hide();

    const GameManager& manager = GameManager::GetInstance();
    float promptHeight = layout.firstLineHeight;
    if (manager.GetNumPlayers() > 1)
    {
        // Players are counted from 0, so player 0 is shown as 1.
        ShowLine(m_caption, FormatText(GetText(TEXT_PLAYER_TURN), manager.GetPlayer() + 1), layout.firstLineHeight,
                 layout.lineWidth);
        promptHeight = layout.secondLineHeight;
    }
    ShowLine(m_prompt, GetText(TEXT_PRESS_TO_START), promptHeight, layout.lineWidth);

    m_pulse.Initialise(
        {{CYCLEMODE_LOOP, kLoopForever, kPulseTime}, kFaintest, kBrightest, &m_alpha, PULSESTYLE_TRIANGLE});
    AnimationSystem::GetInstance().StartAnim(m_pulse);
}

void TurnPrompt::Hide()
{
    m_caption.SetActive(false);
    m_prompt.SetActive(false);
    m_pulse.Terminate();
}

void TurnPrompt::Render(GFX::Renderer& renderer)
{
    for (GuiWTextItem* line : {&m_prompt, &m_caption})
    {
        line->SetAlpha(static_cast<std::uint8_t>(m_alpha));
        line->Render(renderer);
    }
}
