/*
 * Opens the pause menus and the failure popup over a table that stands still, and checks the reply
 * each leaves behind. Open pushes a popup onto the table state, input closes it, and the reply is
 * then read from the popup's own object. The popups are reused between visits, so several tests
 * open one twice to see that highlight, disabled rows and held buttons start afresh.
 */
#include "FrontEnd/Popups/GameStateFailedPopup.h"
#include "FrontEnd/Popups/GameStateMinigamePause.h"
#include "FrontEnd/Popups/GameStatePauseMenu.h"
#include "Tests/FrontEnd/Fixtures/PlayScreenTest.h"

using testing::ElementsAre;

namespace
{
using Popups = PlayScreenTest<GameStatePauseMenu, GameStateMinigamePause, GameStateFailedPopup>;

// Lets one test body run over both pause menus, which share a base class for their reply.
struct PauseMenu
{
    EGameState state;
    Spot lastRow;

    // Rows are 50 apart and y grows upwards, so with Quit as row 3, Restart lies 50 above it and
    // Resume 150.
    Spot GetRow(int row) const { return {lastRow.x, lastRow.y + 50 * (3 - row)}; }
    EPauseChoice GetReply() const
    {
        // The cast is unchecked, so state must name a screen derived from GameStatePauseBase.
        return static_cast<GameStatePauseBase&>(StateMachine::GetInstance().GetGameState(state)).GetContextualReply();
    }
};

constexpr PauseMenu kTablePause{GAMESTATE_PAUSEMENU, Spots::kPauseQuit};
constexpr PauseMenu kMinigamePause{GAMESTATE_MINIGAMEPAUSE, Spots::kMinigamePauseQuit};
constexpr int kRestartRow = 2;
// In the order of the rows on screen, so that an index here equals the moves down from Resume.
constexpr EPauseChoice kRows[] = {PAUSECHOICE_RESUME, PAUSECHOICE_OBJECTIVES, PAUSECHOICE_RESTART, PAUSECHOICE_QUIT};
} // namespace

TEST_F(Popups, EachPauseRowGivesItsOwnReplyAndEveryVisitStartsAtResume)
{
    for (const PauseMenu& menu : {kTablePause, kMinigamePause})
    {
        for (int row = 0; row < std::ssize(kRows); ++row)
        {
            Open(menu.state);
            for (int move = 0; move < row; ++move)
                Press({kDown});
            Press({kSelect});
            EXPECT_EQ(menu.GetReply(), kRows[row]);
        }
    }

    Open(kTablePause.state);
    EXPECT_THAT(m_screen.GetRows(), ElementsAre("#33", "#24", "#86", "#26", "#131"));
    TakeSounds();
    Click(kTablePause.GetRow(kRestartRow));
    EXPECT_EQ(GetReply<GameStatePauseMenu>(), PAUSECHOICE_RESTART);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_FORWARD));
}

TEST_F(Popups, TwoPlayersCannotRestartButALonePlayerCanAgain)
{
    for (const PauseMenu& menu : {kTablePause, kMinigamePause})
    {
        m_manager.SetNumPlayers(2);
        Open(menu.state);
        Click(menu.GetRow(kRestartRow));
        ASSERT_EQ(GetState(), menu.state);
        // Two moves reach Quit because Restart is skipped: 0, 1, 3.
        Press({kDown, kDown, kSelect});
        EXPECT_EQ(menu.GetReply(), PAUSECHOICE_QUIT);

        m_manager.SetNumPlayers(1);
        Open(menu.state);
        // Wraps upwards from Resume: 0, 3, 2. Landing on Restart shows that it is offered again.
        Press({kUp, kUp, kSelect});
        EXPECT_EQ(menu.GetReply(), PAUSECHOICE_RESTART);
    }
}

TEST_F(Popups, AMoveInTheStepOfAPauseChoiceComesFirst)
{
    Open(GAMESTATE_PAUSEMENU);
    // Both buttons go down before the same Step. The move is taken first, so the reply is row 1
    // and not Resume.
    m_pad.Set(kSelect, ControllerInput::kButtonDown);
    m_pad.Set(kDown, ControllerInput::kButtonDown);
    Step();
    m_pad.Set(kSelect, 0);
    m_pad.Set(kDown, 0);
    Settle();
    EXPECT_EQ(GetReply<GameStatePauseMenu>(), PAUSECHOICE_OBJECTIVES);
}

TEST_F(Popups, AFailureSwallowsAHeldSelectButNotAClick)
{
    auto& popup = Get<GameStateFailedPopup>();
    popup.SetContextualTitle(L"OH DEAR");
    popup.SetContextualText(L"No beans");

    // Select is down before the popup opens and stays down, and the click must still be answered.
    m_pad.Set(kSelect, ControllerInput::kButtonDown);
    Open(GAMESTATE_FAILEDPOPUP);
    EXPECT_THAT(m_screen.GetRows(), ElementsAre("OH DEAR", "No beans"));
    Click(Spots::kFailedGiveUp);
    EXPECT_EQ(GetReply<GameStateFailedPopup>(), FAILEDCHOICE_GIVEUP);

    Open(GAMESTATE_FAILEDPOPUP);
    // This first Select still belongs to the old hold, so it gives no reply, and neither does
    // Back. The next one is a fresh press and retries.
    Press({kSelect, kBack});
    ASSERT_EQ(GetState(), GAMESTATE_FAILEDPOPUP);
    Press({kSelect});
    EXPECT_EQ(GetReply<GameStateFailedPopup>(), FAILEDCHOICE_RETRY);
}
