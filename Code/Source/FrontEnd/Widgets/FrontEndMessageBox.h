/// A title and a message without buttons, on a small panel or across the whole screen.
#pragma once

#include "FrontEnd/Widgets/FrontEndBackdrop.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"
#include "Game/LanguageStrings.h"

class FrontEndMessageBox : public GuiComponent
{
public:
    enum EPopupSize : int
    {
        POPUPSIZE_SMALL,
        POPUPSIZE_FULLSCREEN
    };

    void Initialise();
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

    /// Fills the box and shows it.
    void SetupMessagePopup(std::wstring_view text, std::wstring_view title, EPopupSize size);
    /// A title of TEXT_NONE is left out.
    void SetupMessagePopup(ELanguageStrings text, ELanguageStrings title, EPopupSize size);
    std::wstring_view GetMessage() const { return m_message.GetTextItem().GetText(); }

private:
    FrontEndPanel m_panel;
    FrontEndBackdrop m_backdrop;
    FrontEndMenuSelectableText m_message;
    FrontEndMenuSelectableText m_title;
    EPopupSize m_size = POPUPSIZE_FULLSCREEN;
};
