/// The banner across the top of a screen, with the screen's title and the game's logo.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuSelectableIconArray.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"
#include "Game/LanguageStrings.h"

class FrontEndMenuHeader : public GuiComponent
{
public:
    void Initialise();
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

    /// Shows the text with 'a' to 'z' in capitals.
    void SetupText(ELanguageStrings title);
    std::wstring_view GetTitle() const { return m_title.GetTextItem().GetText(); }

private:
    FrontEndPanel m_panel;
    FrontEndMenuSelectableIconArray m_logo;
    FrontEndMenuSelectableText m_title;
};
