/// The pop-up that puts a yes/no question, or a message to acknowledge, over the screen that pushes it.
#pragma once

#include "Engine/Core/WString.h"
#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndButtonRow.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"

/// An answer, which is also the index of the bean that gives it.
enum EGenericYesNo : int
{
    YESNO_NO,
    YESNO_YES,
    YESNO_NOREPLY
};

/// Set it up, push it, and read `GetContextualReply` after it has popped itself. Each use needs a fresh set-up.
class GameStateYESNOPopup : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_YESNOPOPUP;

    enum EPopupSize : int
    {
        POPUPSIZE_SMALL,
        POPUPSIZE_ORANGE,
        POPUPSIZE_FULLSCREEN
    };

    GameStateYESNOPopup() { m_isPopup = true; }

    void Leave() override;

    void SetupYESNOPopup(std::wstring_view text, std::wstring_view title, EGenericYesNo defaultAnswer, EPopupSize size,
                         float textScale = 1.0f);
    /// A message has a single bean, which answers YESNO_NO.
    void SetupMessagePopup(std::wstring_view text, std::wstring_view title, EPopupSize size, float textScale = 1.0f);
    /// Asks whether the player really wants to give up the game in progress.
    void SetupQuitQuestion();

    void SetContextualText(std::wstring_view text);
    void SetContextualTitle(std::wstring_view title) { m_titleText = title; }
    void SetContextualDefault(EGenericYesNo defaultAnswer);
    std::wstring_view GetContextualText() const { return m_messageText; }
    EGenericYesNo GetContextualReply() const { return m_reply; }

private:
    void OnEnter() override;
    void Select(StateContext& context) override;

    void SetContents(std::wstring_view text, std::wstring_view title, EPopupSize size, float textScale);

    WString m_messageText{L"CONTEXTUALLY GIVE ME TEXT"};
    WString m_titleText = m_messageText;
    float m_textScale = 0.95f;
    EPopupSize m_size = POPUPSIZE_SMALL;
    bool m_isQuestion = true;
    EGenericYesNo m_default = YESNO_NO;
    EGenericYesNo m_reply = YESNO_NOREPLY;

    FrontEndPanel m_panel;
    FrontEndMenuSelectableText m_title;
    FrontEndMenuSelectableText m_message;
    FrontEndMenuGroup m_texts;
    FrontEndButtonRow m_beans;
};
