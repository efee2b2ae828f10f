/// The language chooser. It is pushed by the options, and at start-up when there is no save file to take a language
/// from.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndArrow.h"
#include "FrontEnd/Widgets/FrontEndButtonRow.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableString.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"
#include "Game/GameOptions.h"

#include <array>

class GameStateLanguageSelect : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_LANGUAGESELECT;

    void Leave() override;

    /// For the next visit only. From the options there is a way back, and OK waits for a change.
    void SetFromOptions(bool fromOptions) { m_fromOptions = fromOptions; }
    bool HasChangedLanguage() const { return m_changedLanguage; }
    void ResetChangedLanguage() { m_changedLanguage = false; }

private:
    static constexpr int kNumLanguages = kGameLanguages.size();

    void OnEnter() override;
    void UpdatePointer(StateContext& context) override;
    void OnButton(StateContext& context, EActionType button) override;
    void Select(StateContext& context) override;

    void ShowLanguageRow();
    void ShowBeans();

    bool IsOnLanguageRow() const { return GetCurrentMenu() == &m_languageRow; }
    void SwitchRow();
    void StepLanguage(FrontEndArrow::Direction direction);

    bool m_fromOptions = false;
    bool m_changedLanguage = false;

    FrontEndMenuSelectableIconArray m_flag;
    FrontEndMenuSelectableIconArray m_picture;
    FrontEndPanel m_box;
    FrontEndMenuGroup m_languageRow;
    FrontEndArrow m_leftArrow;
    FrontEndArrow m_rightArrow;
    FrontEndMenuSelectableString m_language;
    std::array<std::wstring_view, kNumLanguages> m_names;
    FrontEndButtonRow m_beans;
};
