/*
 * Shows a title and a message over either a panel or a full backdrop. Initialise sets up both
 * backgrounds, so SetupMessagePopup can switch between the sizes at any time afterwards without
 * loading anything. That call fills the texts and makes the box active; until a box is active,
 * Render draws nothing.
 */
#include "FrontEnd/Widgets/FrontEndMessageBox.h"

namespace
{
constexpr float kPanelWrapWidth = 380.0f;
constexpr float kFullScreenWrapWidth = 600.0f;

constexpr PanelLayout kPanel{"POPUP_YESNO", 2, 2, {140, 540, -10}};
constexpr TextLayout kMessage{{390, 290, -14}, kPanelWrapWidth};
constexpr TextLayout kTitle{{390, 390, -14}, kPanelWrapWidth};
} // namespace

void FrontEndMessageBox::Initialise()
{
    m_panel.Setup(kPanel);
    m_backdrop.Setup(FrontEndBackdrop::kGeneric);
    m_message.Setup({}, kMessage);
    m_title.Setup({}, kTitle);
    GuiComponent::Initialise();
}

void FrontEndMessageBox::Terminate()
{
    m_backdrop.Terminate();
    m_panel.Terminate();
    m_title.Terminate();
    m_message.Terminate();
    GuiComponent::Terminate();
}

void FrontEndMessageBox::Render(GFX::Renderer& renderer)
{
    if (!IsActive())
        return;

    // The background is drawn before the texts that stand on it.
    if (m_size == POPUPSIZE_SMALL)
        m_panel.Render(renderer);
    else
        m_backdrop.Render(renderer);
    m_message.Render(renderer);
    m_title.Render(renderer);
}

void FrontEndMessageBox::SetupMessagePopup(std::wstring_view text, std::wstring_view title, EPopupSize size)
{
    m_size = size;
    m_message.SetText(text);
    // The wrap width has to be set on each call, since the previous message may have used the
    // other size.
    m_message.SetMaxLineLength(size == POPUPSIZE_SMALL ? kPanelWrapWidth : kFullScreenWrapWidth);
    m_title.SetText(title);
    SetActive(true);
}

void FrontEndMessageBox::SetupMessagePopup(ELanguageStrings text, ELanguageStrings title, EPopupSize size)
{
    SetupMessagePopup(GetText(text), GetText(title), size);
}
