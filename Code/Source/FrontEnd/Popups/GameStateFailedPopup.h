/// The pop-up over a table that has been failed, which offers another try.
#pragma once

#include "Engine/Core/WString.h"
#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Replies.h"
#include "FrontEnd/Widgets/FrontEndButtonRow.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"
#include "FrontEnd/Widgets/FrontEndSheet.h"

// Whoever opens the pop-up sets the title and the text first, and reads the reply after the player
// has chosen. The reply is not reset on entry: until Select runs again, it is still the one from
// the last showing.
class GameStateFailedPopup : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_FAILEDPOPUP;

    GameStateFailedPopup() { m_isPopup = true; }

    void SetContextualTitle(std::wstring_view title) { m_titleText = title; }
    void SetContextualText(std::wstring_view text) { m_messageText = text; }
    EFailedChoice GetContextualReply() const { return m_reply; }

private:
    void OnEnter() override;
    void Select(StateContext& context) override;

    WString m_messageText{L"CONTEXTUALLY GIVE ME TEXT"};
    // Relies on m_messageText being declared above, as members are initialised in the order of
    // their declaration.
    WString m_titleText = m_messageText;
    EFailedChoice m_reply = FAILEDCHOICE_RETRY;

    FrontEndPanel m_panel;
    FrontEndButtonRow m_buttons;
    FrontEndMenuSelectableText m_title;
    FrontEndSheet m_message;
};
