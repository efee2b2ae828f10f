/*
 * Draws a panel, a logo and a title as one component. Initialise must run before SetupText, which
 * replaces the title's text and can be called again for each new screen.
 */
#include "FrontEnd/Widgets/FrontEndMenuHeader.h"

#include <string>

namespace
{
constexpr PanelLayout kFlag{"TITLEFLAG", 2, 1, {42, 600, 0}};
constexpr Vec3 kLogoPosition{700, 550, -2};
constexpr TextLayout kTitle{{288, 540, -5}};
} // namespace

void FrontEndMenuHeader::Initialise()
{
    m_panel.Setup(kFlag);
    m_logo.Setup("TITLELOGO", kLogoPosition);
    m_title.Setup({}, kTitle);
    GuiComponent::Initialise();
}

void FrontEndMenuHeader::Terminate()
{
    m_title.Terminate();
    m_panel.Terminate();
    m_logo.Terminate();
    GuiComponent::Terminate();
}

void FrontEndMenuHeader::Render(GFX::Renderer& renderer)
{
    m_panel.Render(renderer);
    m_logo.Render(renderer);
    m_title.Render(renderer);
}

void FrontEndMenuHeader::SetupText(ELanguageStrings title)
{
    // A copy, so that the capitals do not alter the language table's text.
    std::wstring text(GetText(title));
    for (wchar_t& letter : text)
    {
        // Accented letters fall outside this range and stay as they are; 'b' (98) becomes 'B'
        // (66).
        if (letter >= L'a' && letter <= L'z')
            letter -= L'a' - L'A';
    }
    m_title.SetText(text);
}
