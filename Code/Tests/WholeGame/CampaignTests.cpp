/*
 * Plays whole stretches of the game through its own menus, with an autoplayer at the cannon. Each
 * step waits for the game state it should lead to, so a test stops at the first screen that fails
 * to appear. Progress is then read from the first profile, in two tests after a fresh start, so
 * that only what reached the save file counts. The parameterised tests repeat one table in each of
 * four modes, for one player and for two.
 */
#include "Game/GameManager.h"
#include "Game/StateMachine.h"
#include "Tests/WholeGame/Fixtures/WholeGameTest.h"
#include "Tools/Autoplay/Autoplayer.h"

namespace
{
using testing::AnyOf;

const auto kAnyMedal = AnyOf(TABLERESULT_BRONZE, TABLERESULT_SILVER, TABLERESULT_GOLD);

ProgressionManager& GetProfile()
{
    return GameManager::GetInstance().GetProgressionManager(0);
}

class Campaign : public WholeGameTest
{
protected:
    /// From the briefing to the results.
    void WinGold()
    {
        ASSERT_GETS_THERE(Go().StartPlay());
        ASSERT_EQ(Autoplay(Game(), Ambition::Gold), TABLERESULT_GOLD);
        ASSERT_GETS_THERE(Go().Await(GAMESTATE_TABLERESULTS));
    }

    /// From the first table's briefing to the theme's congratulations.
    void FinishTheme(ETableTheme theme)
    {
        for (int table = 0; table < kTablesPerTheme; ++table)
        {
            SCOPED_TRACE(table);
            ASSERT_EQ(GameManager::GetInstance().GetTableTheme(), theme);
            ASSERT_EQ(GameManager::GetInstance().GetTableNumber(), table);
            // A fatal assertion only leaves the function it stands in, so without this wrapper the
            // loop would go on after a failed table.
            ASSERT_NO_FATAL_FAILURE(WinGold());
            const bool last = table == kTablesPerTheme - 1;
            // The last table leads to the theme's results instead of another briefing, and from
            // there to the end-of-mode screen.
            ASSERT_GETS_THERE(Go().Choose(Spots::kForward, last ? GAMESTATE_THEMERESULTS : GAMESTATE_OBJECTIVES));
        }
        ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_ENDOFMODE));
    }

    /// Starts the game again, as far as reading the save file.
    void StartAgain()
    {
        SwitchOn();
        ASSERT_GETS_THERE(Go().GoToTitle());
    }
};

TEST_F(Campaign, ANewPlayerFinishesTheFirstThemeAndWinsItsMinigame)
{
    // The first session runs apart from this process, so the checks after StartAgain can rest only
    // on what it saved.
    InOwnProcess([&] {
        SwitchOn();
        ASSERT_GETS_THERE(Go().GoToProfiles() && CreateProfile(0));
        ASSERT_GETS_THERE(Go().OpenTable(GAMEMODE_ARCADE, THEME_HALLOWEEN, 0));
        ASSERT_NO_FATAL_FAILURE(FinishTheme(THEME_HALLOWEEN));
        ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_OBJECTIVES));
        EXPECT_EQ(GameManager::GetInstance().GetTableTheme(), THEME_SPACE);

        ASSERT_GETS_THERE(Go().Choose(Spots::kBack, GAMESTATE_MENUCHALLENGE) &&
                          Go().Choose(Spots::kBack, GAMESTATE_MENU));
        ASSERT_GETS_THERE(Go().OpenMinigame(THEME_HALLOWEEN) && Go().StartPlay());
        ASSERT_EQ(Autoplay(Game(), Ambition::Gold), TABLERESULT_GOLD);
        ASSERT_GETS_THERE(Go().Await(GAMESTATE_MINIGAMERESULTS));
        ASSERT_GETS_THERE(Go().Choose(Spots::kMinigameQuit, GAMESTATE_YESNOPOPUP) &&
                          Go().Choose(Spots::kYes, GAMESTATE_MENU));
    });

    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(GetProfile().GetModeAmountOfMedals(GAMEMODE_ARCADE, LOCKSTATE_GOLD), kTablesPerTheme);
    EXPECT_EQ(GetProfile().GetTableLockState(GAMEMODE_ARCADE, THEME_SPACE, 0), LOCKSTATE_UNLOCKED);
    EXPECT_EQ(GetProfile().GetMinigameLockState(THEME_HALLOWEEN), LOCKSTATE_GOLD);
    // Opening a theme's first table does not open its minigame, which still has to be earned.
    EXPECT_TRUE(GetProfile().IsMinigameLocked(THEME_SPACE));
}

TEST_F(Campaign, TheLastThemeEndsTheModeAndOpensGrandMaster)
{
    ProgressionManager veteran;
    veteran.SetPlayerName(L"WIBBO");
    // Counts through the tables of all earlier themes in one run: the quotient is the theme and
    // the remainder the table, so kTablesPerTheme + 1 means theme 1, table 1. This relies on the
    // theme values starting at zero without gaps.
    for (int table = 0; table < THEME_PREHISTORIC * kTablesPerTheme; ++table)
        veteran.UpdateTableLockState(GAMEMODE_ARCADE, static_cast<ETableTheme>(table / kTablesPerTheme),
                                     table % kTablesPerTheme, LOCKSTATE_GOLD);
    // Only the first table of the last theme is opened here; the others must open through play.
    veteran.UpdateTableLockState(GAMEMODE_ARCADE, THEME_PREHISTORIC, 0, LOCKSTATE_UNLOCKED);

    InOwnProcess([&] {
        ASSERT_GETS_THERE(StartAtMenu(veteran));
        // Grand Master is still locked, so the click must leave the game in the menu.
        Click(Spots::InMenu(Spots::ROW_GRANDMASTER));
        ASSERT_GETS_THERE(Go().Await(GAMESTATE_MENU));
        ASSERT_GETS_THERE(Go().OpenTable(GAMEMODE_ARCADE, THEME_PREHISTORIC, 0));
        ASSERT_NO_FATAL_FAILURE(FinishTheme(THEME_PREHISTORIC));
        // Finishing the last theme shows a second end-of-mode screen before the menu, where an
        // earlier theme goes straight on to the next briefing.
        ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_ENDOFMODE));
        ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_MENU));
    });

    SwitchOn();
    ASSERT_GETS_THERE(Go().GoToMenu());
    EXPECT_EQ(GetProfile().GetModeAmountOfMedals(GAMEMODE_ARCADE, LOCKSTATE_GOLD), kNumThemes * kTablesPerTheme);
    // The same mode that the menu refused before now opens, after a restart from the save.
    ASSERT_GETS_THERE(Go().OpenTable(GAMEMODE_GRANDMASTER, THEME_HALLOWEEN, 0));
}

TEST_F(Campaign, TwoPlayersTakeTurnsAtAMinigameAndGoOnToTheNext)
{
    ASSERT_GETS_THERE(StartAtMenu());
    ASSERT_GETS_THERE(Go().Choose(Spots::InMenu(Spots::ROW_TWO_PLAYERS), GAMESTATE_MENUMULTIPLAYER));
    ASSERT_GETS_THERE(Go().OpenMinigame(THEME_MUSIC) && Go().StartPlay());
    EXPECT_EQ(Autoplay(Game(), Ambition::Lose), TABLERESULT_NOMEDAL);
    ASSERT_GETS_THERE(Go().Await(GAMESTATE_MINIGAMERESULTS));
    // With two players this button hands over to the second player, so the turn is awaited next.
    // After the second player's results it leads to the comparison of both.
    Click(Spots::kMinigameNext);

    ASSERT_GETS_THERE(Go().StartTurn());
    EXPECT_THAT(Autoplay(Game(), Ambition::Win), kAnyMedal);
    ASSERT_GETS_THERE(Go().Await(GAMESTATE_MINIGAMERESULTS));
    ASSERT_GETS_THERE(Go().Choose(Spots::kMinigameNext, GAMESTATE_MINIGAMEMULTIPLAYERRESULTS));
    ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_MINIGAMEOBJECTIVES));
    EXPECT_EQ(GameManager::GetInstance().GetTableTheme(), THEME_FACTORY);
}

TEST_F(Campaign, EveryThemesTableAndMinigameHaveAllTheirPictures)
{
    ASSERT_GETS_THERE(StartAtMenu());
    for (int number = 0; number < kNumThemes; ++number)
    {
        const auto theme = static_cast<ETableTheme>(number);
        // Play is started and quit at once, since loading and showing the scene is the point and
        // no result is needed. Quitting must leave the game where the next table or minigame can
        // be opened.
        ASSERT_GETS_THERE(Go().OpenTable(GAMEMODE_ARCADE, theme, kTablesPerTheme - 1) && Go().StartPlay() &&
                          Go().QuitPlay());
        ASSERT_GETS_THERE(Go().OpenMinigame(theme) && Go().StartPlay() && Go().QuitPlay());
    }
}

class EachMode : public WholeGameTest, public testing::WithParamInterface<EGameMode>
{
protected:
    /// Late enough that a bean cannot win it by accident.
    static constexpr ETableTheme kTheme = THEME_SPORTS;
    static constexpr int kTable = 1;

    // The lock state doubles as the medal. The tests compare it by size, so the medals must rank
    // above LOCKSTATE_UNLOCKED, with bronze the lowest.
    ETableLockState GetMedal() const { return GetProfile().GetTableLockState(GetParam(), kTheme, kTable); }
};

TEST_P(EachMode, IsLostAndThenWonByOnePlayer)
{
    ASSERT_GETS_THERE(StartAtMenu());
    ASSERT_GETS_THERE(Go().OpenTable(GetParam(), kTheme, kTable) && Go().StartPlay());
    ASSERT_EQ(Autoplay(Game(), Ambition::Lose), TABLERESULT_FAILED_HOPPER);
    ASSERT_GETS_THERE(Go().Await(GAMESTATE_FAILEDPOPUP));
    // A loss must neither award a medal nor lock the table again.
    EXPECT_EQ(GetMedal(), LOCKSTATE_UNLOCKED);

    ASSERT_GETS_THERE(Go().Choose(Spots::kFailedRetry, GAMESTATE_OBJECTIVES) && Go().StartPlay());
    ASSERT_THAT(Autoplay(Game(), Ambition::Win), kAnyMedal);
    ASSERT_GETS_THERE(Go().Await(GAMESTATE_TABLERESULTS));
    ASSERT_GETS_THERE(Go().Choose(Spots::kBack, GAMESTATE_YESNOPOPUP) && Go().Choose(Spots::kYes, GAMESTATE_MENU));
    EXPECT_GE(GetMedal(), LOCKSTATE_BRONZE);
    // Back in the menu, the file must already match a save generated now from the progress in
    // memory, so nothing won is waiting to be written.
    EXPECT_EQ(ReadSave().bytes, Helper_GenerateGameSave().bytes);
}

TEST_P(EachMode, IsLostByOneOfTwoPlayersAndWonByTheOtherInEitherOrder)
{
    ASSERT_GETS_THERE(StartAtMenu());
    ASSERT_GETS_THERE(Go().Choose(Spots::InMenu(Spots::ROW_TWO_PLAYERS), GAMESTATE_MENUMULTIPLAYER));
    ASSERT_GETS_THERE(Go().OpenTable(GetParam(), kTheme, kTable));
    // The second player wins the first round and the first player the second. Retrying returns to
    // the briefing, so both rounds run on the same table without going through the menu.
    for (const int winner : {1, 0})
    {
        for (int player = 0; player < kMaxPlayers; ++player)
        {
            // The first player starts from the briefing, while the second takes over when the
            // first player's turn has ended.
            ASSERT_GETS_THERE(player == 0 ? Go().StartPlay() : Go().StartTurn());
            ASSERT_EQ(GameManager::GetInstance().GetPlayer(), player);
            if (player == winner)
                ASSERT_THAT(Autoplay(Game(), Ambition::Win), kAnyMedal);
            else
                ASSERT_EQ(Autoplay(Game(), Ambition::Lose), TABLERESULT_FAILED_HOPPER);
        }
        ASSERT_GETS_THERE(Go().Await(GAMESTATE_MULTIPLAYERRESULTS));
        ASSERT_GETS_THERE(Go().Choose(Spots::kRetry, GAMESTATE_OBJECTIVES));
    }
}

// Runs both tests above once for each mode listed, so a mode added here must be winnable and
// losable by the autoplayer.
INSTANTIATE_TEST_SUITE_P(Modes, EachMode,
                         testing::Values(GAMEMODE_ARCADE, GAMEMODE_LETTERS, GAMEMODE_GRANDMASTER,
                                         GAMEMODE_DESTROYITEMS));
} // namespace
