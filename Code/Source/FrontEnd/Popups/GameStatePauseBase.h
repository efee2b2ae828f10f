/// What the pause menus of a table and of a minigame share: a panel with a title and the same four choices.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Replies.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"

class GameStatePauseBase : public GameStateFrontEndBase
{
public:
    GameStatePauseBase() { m_isPopup = true; }

    EPauseChoice GetContextualReply() const { return m_reply; }

protected:
    static constexpr int kNumChoices = 4;

    struct Layout
    {
        PanelLayout panel;
        ELanguageStrings title;
        Vec3 titlePosition;
        Vec3 firstItemPosition;
    };

    void SetupMenu(const Layout& layout);
    /// Makes the highlighted choice the reply, with its sound.
    void TakeChoice();

private:
    /// Initialises the screen's own kind of item for a choice.
    virtual GuiSelectable& SetupItem(EPauseChoice choice, std::wstring_view text) = 0;

    FrontEndPanel m_panel;
    FrontEndMenuGroup m_menu;
    FrontEndMenuSelectableText m_title;
    EPauseChoice m_reply = PAUSECHOICE_RESUME;
};
