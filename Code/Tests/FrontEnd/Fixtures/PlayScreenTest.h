/// A test of the screens around play, each opened as a play state would open it.
#pragma once

#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "Tests/Support/ScreenReader.h"
#include "Tests/Support/ScreenTest.h"

/// Play is at the third table of the second theme, and stands still.
template <typename... Screens>
class PlayScreenTest : public ScreenTest
{
protected:
    PlayScreenTest()
    {
        CreateStates<Screens..., GameStateYESNOPopup, IdleState<GAMESTATE_TABLE>>();
        m_manager.SetActiveProfile(0);
        GetProfile().SetPlayerName(L"ZIB");
        Play(GAMEMODE_ARCADE);
        Start(GAMESTATE_TABLE);
    }

    void Play(EGameMode mode, ETableTheme theme = THEME_SPACE, int table = 2)
    {
        m_manager.SetTable(mode, theme, table);
    }

    void Open(EGameState screen)
    {
        ASSERT_EQ(GetState(), GAMESTATE_TABLE);
        m_machine.PushState(screen);
        Settle();
    }

    /// Also expects that the screen has closed.
    template <typename Screen>
    auto GetReply()
    {
        EXPECT_EQ(GetState(), GAMESTATE_TABLE);
        return Get<Screen>().GetContextualReply();
    }

    ScreenReader m_screen;
};
