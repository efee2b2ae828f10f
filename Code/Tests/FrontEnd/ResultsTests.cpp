/*
 * Shows the results of tables, themes, whole modes and minigames, and checks the rows on screen,
 * the sounds and the reply. A test sets the outcome on the screen object or in the profile, opens
 * the screen over the table state, and reads it as text, in which + and - are ticks and crosses.
 * The same screen object serves several visits, so later rounds also show what is kept and what is
 * cleared. Quitting a table or theme asks first, and the reply is given only after a Yes.
 */
#include "FrontEnd/Results/GameStateEndOfMode.h"
#include "FrontEnd/Results/GameStateMinigameResults.h"
#include "FrontEnd/Results/GameStateTableResults.h"
#include "FrontEnd/Results/GameStateThemeResults.h"
#include "Tests/FrontEnd/Fixtures/PlayScreenTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace
{
// Tables count from 0, while the screens show them from 1.
constexpr int kLastTable = kTablesPerTheme - 1;

class Results
    : public PlayScreenTest<GameStateTableResults, GameStateThemeResults, GameStateEndOfMode, GameStateMinigameResults>
{
protected:
    /// A table with 60000 points and two minutes to beat, finished in a minute and a half.
    void Finish(ETableResult result, int score, bool inTime)
    {
        m_table.SetContextualScoreToBeat(60000);
        // In milliseconds: this limit reads 2:00:00 on screen, and the 90'500 taken reads 1:30:50.
        m_table.SetContextualTimeToBeat(Time(120'000));
        m_table.SetContextualBeansToUse(10);
        m_table.SetContextualLettersToCollect(LETTER_B_GREEN, LETTER_B_YELLOW);
        m_table.SetTimeTaken(Time(90'500));
        m_table.SetPlayerScore(score);
        // The medal and the time are given separately, so a test may pair a silver with a missed
        // time.
        m_table.SetResult(result, inTime);
    }

    /// Gives the theme's tables these states, and stands at its last table.
    void FinishTheme(ETableTheme theme, std::array<ETableLockState, kTablesPerTheme> states)
    {
        for (int table = 0; table < kTablesPerTheme; ++table)
            GetProfile().UpdateTableLockState(GAMEMODE_ARCADE, theme, table, states[table]);
        // The position matters as well as the medals, because the theme screen asks about the last
        // table before it lets the player go on.
        Play(GAMEMODE_ARCADE, theme, kLastTable);
    }

    // The base constructor has created the screens by the time this is bound.
    GameStateTableResults& m_table = Get<GameStateTableResults>();
};
} // namespace

TEST_F(Results, ACupTableTicksEachLetterTheScoreAndTheTime)
{
    GameObjectCupHolder cup;
    cup.Initialise(CUPBEANTYPE_RED, 1);
    m_table.SetContextualCupholder(cup);
    Finish(TABLERESULT_SILVER, 60001, false);
    // One of the two wanted letters is collected. The pink one was not asked for and must not
    // appear.
    m_table.SetLetterCollected(LETTER_B_YELLOW);
    m_table.SetLetterCollected(LETTER_O_PINK);
    Open(GAMESTATE_TABLERESULTS);
    EXPECT_THAT(m_screen.GetRows(),
                ElementsAre("#62", "#6 2 - #99 | #11 3", "#116", "+", "MEDAL_LARGE_SILVER | #49 | + | & | -",
                            "#53 | 60000", "ZIB: | 60001 | +", "#115 | 2:00:00", "#139 | ZIB: | 1:30:50 | -"));
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_RESULTS, SOUND_CUP_CLOSE));
    Click(Spots::kForward);

    // Nothing of that is left, and it takes more than the score to beat it.
    Finish(TABLERESULT_BRONZE, 60000, true);
    Open(GAMESTATE_TABLERESULTS);
    // In order: both letters missed, 60000 against 60000 not beaten, and the time met. The cup's
    // tick is gone too.
    EXPECT_EQ(m_screen.GetTicks(), "-- - +");
}

TEST_F(Results, ATimedTableTicksItsGoalTheBeansAndTheTime)
{
    Play(GAMEMODE_DESTROYITEMS);
    // The high score must leave no trace here, as this mode has no score row.
    Finish(TABLERESULT_SILVER, 99999, false);
    m_table.SetSecondaryObjectiveComplete(true);
    Open(GAMESTATE_TABLERESULTS);
    // The limit of 10 beans is shown as 11, and the secondary objective decides its tick.
    EXPECT_THAT(m_screen.GetRows(),
                ElementsAre("#65", "#6 2 - #99 | #11 3", "#116", "#51 | +", "MEDAL_LARGE_SILVER | #107 11 | +",
                            "#52 | 2:00:00", "#139 | ZIB: | 1:30:50 | -"));
    Click(Spots::kForward);

    Play(GAMEMODE_LETTERS);
    Finish(TABLERESULT_SILVER, 0, true);
    Open(GAMESTATE_TABLERESULTS);
    // The goal shows ten ticks though no letter was reported as collected. The cross is the beans,
    // since the secondary objective from the first round no longer counts.
    EXPECT_EQ(m_screen.GetTicks(), "++++++++++ - +");
}

TEST_F(Results, QuittingATableIsAskedAboutAndCanBeTakenBack)
{
    Open(GAMESTATE_TABLERESULTS);
    Click(Spots::kBack);
    ASSERT_EQ(GetState(), GAMESTATE_YESNOPOPUP);
    EXPECT_THAT(m_screen.GetRows(), ElementsAre("#56", "#133"));
    Click(Spots::kNo);
    ASSERT_EQ(GetState(), GAMESTATE_TABLERESULTS);
    // After No the highlight is still on the item that asked.
    EXPECT_EQ(GetHighlightedIndex(), RESULTSCHOICE_QUIT);
    TakeSounds();
    Click(Spots::kRetry);
    EXPECT_EQ(GetReply<GameStateTableResults>(), RESULTSCHOICE_RETRY);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_RETRY));

    Open(GAMESTATE_TABLERESULTS);
    Press({kBack});
    Click(Spots::kYes);
    EXPECT_EQ(GetReply<GameStateTableResults>(), RESULTSCHOICE_QUIT);

    // A Select held while the screen opens must not skip the results. The first press below still
    // belongs to that hold, and only the second goes on.
    m_pad.Set(kSelect, ControllerInput::kButtonDown);
    Open(GAMESTATE_TABLERESULTS);
    Press({kSelect});
    ASSERT_EQ(GetState(), GAMESTATE_TABLERESULTS);
    Press({kSelect});
    EXPECT_EQ(GetReply<GameStateTableResults>(), RESULTSCHOICE_NEXT);
}

TEST_F(Results, AThemeShowsHowEachMedalWasEarnedAndNeedsOneOnItsLastTableToGoOn)
{
    FinishTheme(THEME_SPACE,
                {LOCKSTATE_GOLD, LOCKSTATE_SILVER, LOCKSTATE_SILVER, LOCKSTATE_COMPLETED, LOCKSTATE_UNLOCKED});
    // Both tables have silver, but for different reasons: table 1 gets its tick in the second
    // column and table 2 in the third.
    GetProfile().SetSilverMedalUnlockState(SILVERBY_SECONDARY, GAMEMODE_ARCADE, THEME_SPACE, 1);
    GetProfile().SetSilverMedalUnlockState(SILVERBY_TERTIARY, GAMEMODE_ARCADE, THEME_SPACE, 2);
    Open(GAMESTATE_THEMERESULTS);
    // A table that is merely completed has no medal, so its row looks the same as that of an
    // unlocked one.
    EXPECT_THAT(m_screen.GetRows(),
                ElementsAre("#77", "#6 2 - #99", "#85 | 1 | 2 | 3", "#11 1 | + | + | + | MEDAL_GOLD",
                            "#11 2 | + | + | - | MEDAL_SILVER", "#11 3 | + | - | + | MEDAL_SILVER",
                            "#11 4 | - | - | - | MEDAL_UNLOCKED", "#11 5 | - | - | - | MEDAL_UNLOCKED"));
    // The last table has no medal, so going on is refused and Select falls to Retry.
    Click(Spots::kForward);
    ASSERT_EQ(GetState(), GAMESTATE_THEMERESULTS);
    Press({kSelect});
    EXPECT_EQ(GetReply<GameStateThemeResults>(), RESULTSCHOICE_RETRY);

    Open(GAMESTATE_THEMERESULTS);
    TakeSounds();
    Click(Spots::kBack);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_FORWARD, SOUND_QUIT));
    Click(Spots::kNo);
    Click(Spots::kBack);
    Click(Spots::kYes);
    EXPECT_EQ(GetReply<GameStateThemeResults>(), RESULTSCHOICE_QUIT);
}

TEST_F(Results, AThemeEndsInOneCongratulationAndTheLastInTwo)
{
    // A bronze on the last table is enough to go on.
    FinishTheme(THEME_SPACE, {LOCKSTATE_GOLD, LOCKSTATE_GOLD, LOCKSTATE_SILVER, LOCKSTATE_SILVER, LOCKSTATE_BRONZE});
    Open(GAMESTATE_THEMERESULTS);
    Click(Spots::kForward);
    // The congratulation replaces the list within the same state, so a second click is needed
    // before there is a reply.
    EXPECT_THAT(m_screen.GetRows(),
                ElementsAre("#78", "#94", "#99 #95", "MEDAL_GOLD_CONGRATS |  x 2 ", "MEDAL_SILVER_CONGRATS |  x 2 ",
                            "MEDAL_BRONZE_CONGRATS |  x 1 ", "#93"));
    Click(Spots::kForward);
    EXPECT_EQ(GetReply<GameStateThemeResults>(), RESULTSCHOICE_NEXT);
    TakeSounds();

    FinishTheme(THEME_PREHISTORIC,
                {LOCKSTATE_GOLD, LOCKSTATE_BRONZE, LOCKSTATE_BRONZE, LOCKSTATE_BRONZE, LOCKSTATE_BRONZE});
    Open(GAMESTATE_THEMERESULTS);
    Press({kSelect});
    // This page counts the one theme only: one gold and four bronzes.
    EXPECT_EQ(m_screen.GetRows().back(), "MEDAL_BRONZE_CONGRATS |  x 4 ");
    Press({kSelect});
    // The second page adds up the mode over both themes: 2 + 1 golds, 2 silvers and 1 + 4 bronzes.
    EXPECT_THAT(m_screen.GetRows(), ElementsAre("#20", "#94", "#20 #95", "MEDAL_GOLD_CONGRATS |  x 3 ",
                                                "MEDAL_SILVER_CONGRATS |  x 2 ", "MEDAL_BRONZE_CONGRATS |  x 5 "));
    Press({kSelect});
    EXPECT_EQ(GetReply<GameStateThemeResults>(), RESULTSCHOICE_NEXT);
    // Each Select sounds first, followed by the music of the page it opens. The last one opens
    // none.
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_FORWARD, SOUND_FANFARE, SOUND_MENU_FORWARD, SOUND_MODE_COMPLETE,
                                          SOUND_MENU_FORWARD));
}

TEST_F(Results, FortyArcadeGoldsAnnounceGrandMaster)
{
    std::array<ETableLockState, kTablesPerTheme> golds{};
    golds.fill(LOCKSTATE_GOLD);
    for (int theme = 0; theme < kNumThemes; ++theme)
        FinishTheme(static_cast<ETableTheme>(theme), golds);
    Open(GAMESTATE_ENDOFMODE);
    EXPECT_EQ(m_screen.GetRows().back(), "#91");
    Click(Spots::kForward);

    // Medals are counted by mode, so the arcade golds do not show here and the last row is a count
    // again.
    Play(GAMEMODE_LETTERS);
    Open(GAMESTATE_ENDOFMODE);
    EXPECT_THAT(m_screen.GetRows(), Contains("#49 #95"));
    EXPECT_EQ(m_screen.GetRows().back(), "MEDAL_BRONZE_CONGRATS |  x 0 ");
}

TEST_F(Results, AMinigameOffersOnlyWhatCanFollow)
{
    auto& popup = Get<GameStateMinigameResults>();
    Play(GAMEMODE_MINIGAME);

    popup.SetContextualAmountGrabbed(7);
    Open(GAMESTATE_MINIGAMERESULTS);
    EXPECT_THAT(m_screen.GetRows(), ElementsAre("#54", "#117", "-", "#113 7"));
    // No other minigame is unlocked, so Next does nothing, not even a sound, and Select retries.
    Click(Spots::kMinigameNext);
    Press({kSelect});
    EXPECT_EQ(GetReply<GameStateMinigameResults>(), RESULTSCHOICE_RETRY);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_REWARD, SOUND_MENU_RETRY));

    m_manager.SetNumPlayers(2);
    popup.SetContextualResult(LOCKSTATE_SILVER);
    Open(GAMESTATE_MINIGAMERESULTS);
    EXPECT_THAT(m_screen.GetRows(), ElementsAre("#54", "#94", "MEDAL_SILVER_CONGRATS", "#113 7"));
    // With two players it is the other way round: Retry is dead and Next is offered without any
    // unlocking.
    Click(Spots::kMinigameRetry);
    Click(Spots::kMinigameNext);
    EXPECT_EQ(GetReply<GameStateMinigameResults>(), RESULTSCHOICE_NEXT);

    m_manager.SetNumPlayers(1);
    GetProfile().UnlockMinigame(THEME_SPORTS);
    Open(GAMESTATE_MINIGAMERESULTS);
    EXPECT_EQ(GetHighlightedIndex(), RESULTSCHOICE_NEXT);
    // Unlike the table and theme results, this quits without a question.
    Click(Spots::kMinigameQuit);
    EXPECT_EQ(GetReply<GameStateMinigameResults>(), RESULTSCHOICE_QUIT);
}
