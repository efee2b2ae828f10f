/*
 * Plays whole tables to their end and checks what comes of it: points, medals, letters, the
 * screens that follow, and whether the way out passes a save. A table of wins runs the same steps
 * over many settings, and the tests after it take up failures, retries, the ends of themes and
 * games for two. Objects at x 400 are hit by a straight shot and those out of reach are not, so
 * the object strings decide which goals are met. Exact totals matter, since each bonus shows up in
 * them.
 */
#include "Tests/Play/Fixtures/TablePlayTest.h"
#include "Tests/Support/ScreenReader.h"

using namespace TableText;

namespace
{
// Straight above the cannon, so a single shot with the least power goes in.
const std::string kCupInLine = Cup("RED", 400, 450);
// Below the cup on the same line, so one shot takes the letter and then the cup.
const std::string kLetterInLine = Letter(LETTER_B_RED, 400, 330);
const std::string kLetterOutOfReach = Letter(LETTER_O_PINK, 700, 1000);
const std::string kPegOutOfReach = Peg("BRONZE", 100, 1000);
// One shot wins this table, but the letter and the peg stay behind, so no goal beyond the cup is
// met by accident.
const std::string kEasyTable = kCupInLine + kLetterOutOfReach + kPegOutOfReach;

/// The cup, the first shot, the goal, and no bean lost.
constexpr int kCleanWin = 7500 + 5000 + 10000 + 20000;
/// The score target and the score objective.
constexpr int kScoreBonuses = 1000 + 2500;

// One way to win: what is on the table, how it is played and what it must earn.
struct Win
{
    const char* name;
    EGameMode mode;
    std::string settings;
    std::string objects;
    // Beans lost on purpose before the winning shots. Even one costs the bonus of 20000 for losing
    // none.
    int wastedBeans;
    ETableLockState medal;
    // SILVERBY_NONE goes with bronze and with gold alike; only a silver medal has a reason.
    ESilverMedalUnlockedBy silverReason;
    int points;
};

// GoogleTest finds this by its name and argument types. It supplies the names of the tests, so
// each must be unique and made of letters and digits.
void PrintTo(const Win& win, std::ostream* out)
{
    *out << win.name;
}

class Wins : public TablePlayTest, public testing::WithParamInterface<Win>
{};

TEST_P(Wins, EarnTheirMedalAndOpenTheNextTable)
{
    const Win& win = GetParam();
    Open(win.mode, win.settings, win.objects);
    Begin();
    for (int bean = 0; bean < win.wastedBeans; ++bean)
        WasteBean();
    // Grand master asks for the cup three times, which is why its total has 7500 twice on top of a
    // clean win.
    for (int bean = win.mode == GAMEMODE_GRANDMASTER ? 3 : 1; bean > 0; --bean)
        Shoot();
    WaitFor(GAMESTATE_TABLERESULTS);

    EXPECT_EQ(GetPoints(), win.points);
    EXPECT_EQ(GetProfile().GetTableLockState(win.mode, THEME_SPACE, 1), win.medal);
    EXPECT_EQ(GetProfile().GetSilverMedalUnlockState(win.mode, THEME_SPACE, 1), win.silverReason);
    EXPECT_EQ(GetProfile().GetTableLockState(win.mode, THEME_SPACE, 2), LOCKSTATE_UNLOCKED);
    // The letter is kept for the profile only in a cup mode; in the others, hitting it is not
    // enough. The test goes by the start of the string, so a case with this letter must list it
    // first.
    EXPECT_EQ(GetProfile().IsLetterCollected(THEME_SPACE, LETTER_B_RED, win.mode),
              IsCupMode(win.mode) && win.objects.starts_with(kLetterInLine));

    Choose();
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_TABLE, true}));
    // The number has already moved on from 1 when play is left.
    EXPECT_EQ(m_manager.GetTableNumber(), 2);
}

// The first two cases sit on either side of one limit. A clean win makes 42500: a target of 42500
// is only equalled and gives bronze, while 42499 is beaten and adds 3500. Without the 20000 for
// losing no bean it would be 22500, so the end bonus counts towards the target. The last two part
// at ten beans: 9 wasted and 1 that hits are still good enough, 10 wasted and 1 are not, and time
// decides instead.
const Win kWins[] = {
    {"ScoreOnlyEqualled", GAMEMODE_ARCADE, "BEANCOUNT 1 SCORE 42500", kEasyTable, 0, LOCKSTATE_BRONZE, SILVERBY_NONE,
     kCleanWin},
    {"ScoreBeatenByTheEndBonus", GAMEMODE_ARCADE, "BEANCOUNT 1 SCORE 42499", kEasyTable, 0, LOCKSTATE_SILVER,
     SILVERBY_TERTIARY, kCleanWin + kScoreBonuses},
    {"LettersAfterALostBean", GAMEMODE_ARCADE, "BEANCOUNT 1 SCORE 900000",
     Letter(LETTER_Z_WHITE, 400, 450) + kCupInLine + kPegOutOfReach, 1, LOCKSTATE_SILVER, SILVERBY_SECONDARY,
     2500 + 5000 + 7500 + 10000},
    {"Everything", GAMEMODE_ARCADE, "BEANCOUNT 1 SCORE 100", kLetterInLine + kCupInLine, 0, LOCKSTATE_GOLD,
     SILVERBY_NONE, kCleanWin + kScoreBonuses + 2500 + 5000 + 5000},
    {"GrandMaster", GAMEMODE_GRANDMASTER, "BEANCOUNT 1 SCORE 900000", kEasyTable, 0, LOCKSTATE_BRONZE, SILVERBY_NONE,
     kCleanWin + 2 * 7500},
    {"LettersInTime", GAMEMODE_LETTERS, "TIME 60", kLetterInLine + kPegOutOfReach, 0, LOCKSTATE_GOLD, SILVERBY_NONE,
     2500 + 1000 + 10000 + 20000},
    {"DestroyWithTenBeansTooSlowly", GAMEMODE_DESTROYITEMS, "TIME 5", Peg("BRONZE", 420, 500), 9, LOCKSTATE_SILVER,
     SILVERBY_SECONDARY, 125 + 1000 + 5000},
    {"DestroyWithElevenBeans", GAMEMODE_DESTROYITEMS, "TIME 200", Peg("BRONZE", 420, 500), 10, LOCKSTATE_SILVER,
     SILVERBY_TERTIARY, 125 + 1000 + 5000},
};
// Takes the test names from PrintTo, so a failure names the kind of win and not an index.
INSTANTIATE_TEST_SUITE_P(Tables, Wins, testing::ValuesIn(kWins), testing::PrintToStringParamName());

class Outcome : public TablePlayTest
{
protected:
    // One clean shot with the score target far out of reach, which earns bronze. Leaves the test
    // on the results screen.
    void Win(TablePlace place)
    {
        Open(GAMEMODE_ARCADE, "BEANCOUNT 1 SCORE 900000", kEasyTable, place);
        Begin();
        Shoot();
        WaitFor(GAMESTATE_TABLERESULTS);
    }
};

TEST_F(Outcome, AnEmptyHopperFailsTheTableAndItsLettersAreNotKept)
{
    // The letter at x 360 stands where the wasted beans pass, so it is hit although the table is
    // lost. The cup at x 400 is missed by them.
    Open(GAMEMODE_ARCADE, "BEANCOUNT 1 SCORE 900000", Letter(LETTER_B_RED, 360, 330) + kEasyTable);
    Begin();
    EmptyHopper();
    WaitFor(GAMESTATE_FAILEDPOPUP);
    EXPECT_EQ(GetPlay().GetResult(0), TABLERESULT_FAILED_HOPPER);
    EXPECT_EQ(std::ranges::count(TakeSounds(), SOUND_TABLE_FAILED), 1);
    // The letter still shows on the failed table. The retry below has to start without it and
    // without points.
    EXPECT_TRUE(GetPlay().GetHud().IsLetterLit(LETTER_B_RED));

    Choose();
    Begin();
    EXPECT_EQ(GetPoints(), 0);
    EXPECT_FALSE(GetPlay().GetHud().IsLetterLit(LETTER_B_RED));
    EmptyHopper();
    WaitFor(GAMESTATE_FAILEDPOPUP);
    Choose({kRight});
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MENU, false}));
    // Neither attempt may leave a trace in the profile, the letter included.
    EXPECT_FALSE(m_manager.HasUnsavedProgress());
}

TEST_F(Outcome, TheTimeCapComesAfterItsWarnings)
{
    // The caps are ten and five minutes, in milliseconds.
    for (const auto& [mode, cap, warnings] :
         {std::tuple{GAMEMODE_ARCADE, 600000u, 4}, {GAMEMODE_CHALLENGE3, 300000u, 3}})
    {
        Open(mode, "BEANCOUNT 1", kEasyTable);
        Begin();
        TakeSounds();
        // Nothing happens on an idle table, so it can be taken in long strides.
        while (GetPlayState() == GameContext::PLAYSTATE_PLAYING)
        {
            // Each round takes 2000 ms in one go and then ten steps of 15, so 2150 in all; ten
            // minutes pass in about 280 rounds.
            m_machine.Update(Time(2000));
            Step(10);
        }
        WaitFor(GAMESTATE_FAILEDPOPUP);

        const std::vector<ESounds> sounds = TakeSounds();
        EXPECT_EQ(std::ranges::count(sounds, SOUND_TIME_WARNING), warnings);
        EXPECT_EQ(std::ranges::count(sounds, SOUND_LAST_MINUTE), 1);
        EXPECT_EQ(GetPlay().GetResult(0), TABLERESULT_FAILED_TIME);
        // The strides do not land on the cap by themselves, so the clock has to be cut off exactly
        // there.
        EXPECT_EQ(GetTable().GetTimeElapsed(), Time(cap));
        Choose({kRight});
        // Brings the machine back to the loading state, from which the next mode is opened.
        WaitForExit();
    }
}

TEST_F(Outcome, TheHudStartsWithTheLettersOfTheThemesOtherTables)
{
    GetProfile().SetLetterCollected(THEME_SPACE, LETTER_I_BLUE, GAMEMODE_ARCADE);
    GetProfile().SetLetterCollected(THEME_SPACE, LETTER_O_PINK, GAMEMODE_ARCADE);
    Open(GAMEMODE_ARCADE, "BEANCOUNT 1", kEasyTable);
    EXPECT_TRUE(GetPlay().GetHud().IsLetterLit(LETTER_I_BLUE));
    EXPECT_FALSE(GetPlay().GetHud().IsLetterLit(LETTER_O_PINK));
}

TEST_F(Outcome, AWorseMedalChangesNothingAndSoLeavesNothingToSave)
{
    // Winning table 1 touches two things, its own medal and the lock of table 2. Both are already
    // better than a bronze win could make them, so nothing changes.
    GetProfile().UpdateTableLockState(GAMEMODE_ARCADE, THEME_SPACE, 1, LOCKSTATE_GOLD);
    GetProfile().UpdateTableLockState(GAMEMODE_ARCADE, THEME_SPACE, 2, LOCKSTATE_SILVER);
    m_manager.MarkProgressSaved();
    Win({THEME_SPACE, 1});
    // Left leads to a retry, and left again on the briefing leads out of play.
    Choose({kLeft});
    WaitFor(GAMESTATE_OBJECTIVES);
    Choose({kLeft});
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MENUCHALLENGE, false}));
}

TEST_F(Outcome, AMedalIsSavedOnTheWayOutOfARetry)
{
    // The same way out as in the test before, but on a new profile. The medal was won before the
    // retry, and giving the retry up must not lose it.
    Win({THEME_SPACE, 1});
    Choose({kLeft});
    WaitFor(GAMESTATE_OBJECTIVES);
    Choose({kLeft});
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MENUCHALLENGE, true}));
}

TEST_F(Outcome, AThemesResultsLeadToTheNextThemeOrTheMenuAlwaysByWayOfASave)
{
    // Table 4 ends a theme. Going on leads to the next theme's tables, quitting leads to the menu,
    // and after the last theme there is nothing but the menu.
    for (const auto& [theme, quit, target] : {std::tuple{THEME_SPACE, false, GAMESTATE_TABLE},
                                              {THEME_MUSIC, true, GAMESTATE_MENU},
                                              {THEME_PREHISTORIC, false, GAMESTATE_MENU}})
    {
        Win({theme, 4});
        Choose();
        WaitFor(GAMESTATE_THEMERESULTS);
        if (quit)
        {
            Choose({kLeft, kLeft});
            WaitFor(GAMESTATE_YESNOPOPUP);
            Choose({kRight});
        }
        else
        {
            Choose();
            // The last theme is followed by two of these screens, the others by one.
            for (int congratulations = theme == THEME_PREHISTORIC ? 2 : 1; congratulations > 0; --congratulations)
            {
                WaitFor(GAMESTATE_ENDOFMODE);
                Choose();
            }
        }
        EXPECT_EQ(WaitForExit(), (Exit{target, true}));
        // The theme moves on only if play goes on; on the way to the menu it stays.
        EXPECT_EQ(m_manager.GetTableTheme(), target == GAMESTATE_TABLE ? theme + 1 : theme);
    }
    EXPECT_EQ(GetProfile().GetTableLockState(GAMEMODE_ARCADE, THEME_FACTORY, 0), LOCKSTATE_UNLOCKED);
}

TEST_F(Outcome, TheSecondPlayerHasTheSameLettersAndBonusesAsTheFirst)
{
    m_manager.SetNumPlayers(2);
    Open(GAMEMODE_LETTERS, "TIME 60 SCORE 100", Letter(LETTER_B_RED, 400, 330, 99999) + kPegOutOfReach);
    Begin();
    Shoot();
    // The second turn starts without a briefing.
    BeginTurn();
    EXPECT_EQ(m_manager.GetPlayer(), 1);
    // The first player has just hit this letter. It must be dark again, or the second player could
    // not earn the same bonuses.
    EXPECT_FALSE(GetPlay().GetHud().IsLetterLit(LETTER_B_RED));
    Shoot();
    WaitFor(GAMESTATE_MULTIPLAYERRESULTS);

    for (const int player : {0, 1})
    {
        // Both get 33500, so neither the letter nor the clean game is credited to the first player
        // alone.
        EXPECT_EQ(GetPoints(player), 2500 + 1000 + 10000 + 20000);
        EXPECT_EQ(GetPlay().GetResult(player), TABLERESULT_GOLD);
    }
}

TEST_F(Outcome, TwoPlayersReachTheirResultsWhoeverFails)
{
    m_manager.SetNumPlayers(2);
    Open(GAMEMODE_ARCADE, "BEANCOUNT 1 SCORE 900000", kEasyTable, {THEME_SPACE, 4});
    // The loser goes first in one round and second in the other, as the results must be reached
    // either way.
    for (const int loser : {0, 1})
    {
        Begin();
        loser == 0 ? EmptyHopper() : Shoot();
        BeginTurn();
        loser == 1 ? EmptyHopper() : Shoot();
        WaitFor(GAMESTATE_MULTIPLAYERRESULTS);
        EXPECT_EQ(GetPlay().GetResult(loser), TABLERESULT_FAILED_HOPPER);
        EXPECT_EQ(GetPlay().GetResult(1 - loser), TABLERESULT_BRONZE);
        // Plays the same table again for the second round, back through the briefing.
        if (loser == 0)
            Choose({kLeft});
    }
    Choose();
    // This is the last table of the theme. With two players the way out leads to the menu without
    // the theme's results.
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MENU, true}));
}

TEST_F(Outcome, TheTicksOfATwoPlayerGameDoNotShowOnALonePlayersResults)
{
    // Lives through both games, so it can compare what each results screen draws.
    const ScreenReader screen;
    m_manager.SetNumPlayers(2);
    Open(GAMEMODE_ARCADE, "BEANCOUNT 1 TIME 600 SCORE 100", kLetterInLine + kCupInLine + kPegOutOfReach);
    Begin();
    Shoot();
    BeginTurn();
    Shoot();
    WaitFor(GAMESTATE_MULTIPLAYERRESULTS);
    // Both players met their extra goals, so this screen is full of ticks that could linger.
    EXPECT_EQ(screen.GetTicks(), "++ ++");
    Choose({kRight});
    WaitForExit();

    m_manager.SetNumPlayers(1);
    Open(GAMEMODE_ARCADE, "BEANCOUNT 1 TIME 1 SCORE 900000",
         kCupInLine + Letter(LETTER_B_RED, 700, 1000) + kPegOutOfReach, {THEME_SPACE, 2});
    Begin();
    // 100 steps are 1500 ms, enough to miss the TIME of 1. The letter, the peg and the score are
    // out of reach as well.
    Step(100);
    Shoot();
    WaitFor(GAMESTATE_TABLERESULTS);
    // Only the first mark is a tick. One left over from the game for two would turn up as another
    // plus.
    EXPECT_EQ(screen.GetTicks(), "+ -- - -");
}

TEST_F(Outcome, EveryModeCanBeLostAloneAndWonAgainstALoser)
{
    // The mode, the objects, and the number of straight shots that win; grand master needs three.
    const std::tuple<EGameMode, std::string, int> cases[] = {
        {GAMEMODE_GRANDMASTER, kEasyTable, 3},
        {GAMEMODE_LETTERS, Letter(LETTER_Z_WHITE, 400, 450), 1},
        {GAMEMODE_DESTROYITEMS, Peg("BRONZE", 420, 500), 1},
    };
    for (const auto& [mode, objects, shotsToWin] : cases)
    {
        // Names the mode in a failure message, as all the modes share the lines below.
        SCOPED_TRACE(mode);
        m_manager.SetNumPlayers(1);
        Open(mode, "BEANCOUNT 1 SCORE 900000", objects);
        Begin();
        EmptyHopper();
        WaitFor(GAMESTATE_FAILEDPOPUP);
        Choose({kRight});
        EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MENU, false}));

        m_manager.SetNumPlayers(2);
        Open(mode, "BEANCOUNT 1 SCORE 900000", objects);
        Begin();
        // The first player loses on purpose, and the game still has to go on to the second.
        EmptyHopper();
        BeginTurn();
        for (int shot = 0; shot < shotsToWin; ++shot)
            Shoot();
        WaitFor(GAMESTATE_MULTIPLAYERRESULTS);
        EXPECT_EQ(GetPlay().GetResult(0), TABLERESULT_FAILED_HOPPER);
        // A bare win is bronze in the cup modes, but silver in the other two.
        EXPECT_EQ(GetPlay().GetResult(1), IsCupMode(mode) ? TABLERESULT_BRONZE : TABLERESULT_SILVER);
        Choose();
        // One winner is enough to save and to go on to the next table, even though the other
        // player failed.
        EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_TABLE, true}));
    }
}

TEST_F(Outcome, ATableWithoutFilesCanBeLeftThroughItsMenus)
{
    // Nothing is put on the disc for this table, so loading finds no files.
    m_manager.SetTable(GAMEMODE_ARCADE, THEME_SPACE, 0);
    Get<GameStateTable>().LoadTableData(GAMEMODE_ARCADE, THEME_SPACE, 0);
    GoTo(GAMESTATE_TABLE);
    // The briefing and the fly-by still work without a table's data. Play then fails by itself,
    // without a shot, and the popup offers the way out.
    Begin();
    WaitFor(GAMESTATE_FAILEDPOPUP);
    Choose({kRight});
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MENU, false}));
}
} // namespace
