/*
 * Checks who wins when two players compare results, on the table screen and on the minigame
 * screen, and what reply each screen hands back. A test stores both results before it opens the
 * screen, then reads the drawn rows and works the screen by pointer or pad. The verdict is the
 * last row, which is what the three constants are compared with.
 */
#include "FrontEnd/Results/GameStateMinigameMultiplayerResults.h"
#include "FrontEnd/Results/GameStateMultiplayerResults.h"
#include "Tests/FrontEnd/Fixtures/PlayScreenTest.h"

using testing::ElementsAre;

namespace
{
using TwoPlayerResults = PlayScreenTest<GameStateMultiplayerResults, GameStateMinigameMultiplayerResults>;

constexpr const char* kDraw = "#82";
constexpr const char* kFirstWins = "#83";
constexpr const char* kSecondWins = "#84";
} // namespace

TEST_F(TwoPlayerResults, TheBetterMedalWinsATableAndOnlyThenTheScoreOrTheTime)
{
    struct Match
    {
        EGameMode mode;
        GameStateMultiplayerResults::PlayerResult winner;
        GameStateMultiplayerResults::PlayerResult loser;
    };
    // Equal medals fall back on the number, and the mode sets its direction: in GAMEMODE_ARCADE 2
    // beats 1, in GAMEMODE_LETTERS 1 beats 2. Silver with 1 still beats bronze with 2. In the last
    // row the two kinds of failure rank alike, so the number decides.
    const Match kMatches[] = {
        {GAMEMODE_ARCADE, {TABLERESULT_GOLD, 2}, {TABLERESULT_GOLD, 1}},
        {GAMEMODE_LETTERS, {TABLERESULT_GOLD, 1}, {TABLERESULT_GOLD, 2}},
        {GAMEMODE_ARCADE, {TABLERESULT_SILVER, 1}, {TABLERESULT_BRONZE, 2}},
        {GAMEMODE_GRANDMASTER, {TABLERESULT_NOMEDAL, 1}, {TABLERESULT_FAILED_TIME, 2}},
        {GAMEMODE_DESTROYITEMS, {TABLERESULT_BRONZE, 2}, {TABLERESULT_FAILED_HOPPER, 1}},
        {GAMEMODE_GRANDMASTER, {TABLERESULT_FAILED_HOPPER, 2}, {TABLERESULT_FAILED_TIME, 1}},
    };
    const auto judge = [this](const auto& first, const auto& second) {
        Get<GameStateMultiplayerResults>().SetPlayerResults(first, second);
        Open(GAMESTATE_MULTIPLAYERRESULTS);
        // Read before the click on forward, which leaves the screen so that the next call can open
        // it with new results.
        std::string verdict = m_screen.GetRows().back();
        Click(Spots::kForward);
        return verdict;
    };
    for (const Match& match : kMatches)
    {
        SCOPED_TRACE(&match - kMatches);
        Play(match.mode);
        EXPECT_EQ(judge(match.winner, match.loser), kFirstWins);
        EXPECT_EQ(judge(match.loser, match.winner), kSecondWins);
        EXPECT_EQ(judge(match.loser, match.loser), kDraw);
    }
}

TEST_F(TwoPlayerResults, AFailedTableKeepsItsSecondTickAndQuittingIsNotAskedAbout)
{
    Play(GAMEMODE_LETTERS);
    // Both players pass true, yet just the failed row shows a + in its second column. Times are in
    // milliseconds: 75'500 is 1 minute, 15 seconds and 50 hundredths, drawn as 1:15:50.
    Get<GameStateMultiplayerResults>().SetPlayerResults({TABLERESULT_FAILED_TIME, 600'000, true},
                                                        {TABLERESULT_BRONZE, 75'500, true});
    Open(GAMESTATE_MULTIPLAYERRESULTS);
    EXPECT_THAT(m_screen.GetRows(),
                ElementsAre("#54", "#6 2 - #99 #11 3", "#85 | 1 | 2 | 3", "#109 1 | - | + | 10:00:00",
                            "#109 2 | + | - | 1:15:50 | MEDAL_BRONZE", kSecondWins));
    Press({kRight, kSelect});
    EXPECT_EQ(GetReply<GameStateMultiplayerResults>(), RESULTSCHOICE_QUIT);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_FANFARE, SOUND_MENU_MOVE, SOUND_MENU_BACK));
}

TEST_F(TwoPlayerResults, AMinigameGoesByBeansAloneAndAsksBeforeQuitting)
{
    auto& results = Get<GameStateMinigameMultiplayerResults>();
    Play(GAMEMODE_MINIGAME);
    // Nine beans against nine is a draw, although one player has silver and the other no medal.
    results.SetPlayerResults({TABLERESULT_NOMEDAL, 9}, {TABLERESULT_SILVER, 9}, 30);
    Open(GAMESTATE_MINIGAMEMULTIPLAYERRESULTS);
    EXPECT_THAT(m_screen.GetRows(), ElementsAre("#54", "#6 2 - #99", "#109 | #87", "#109 1 | #114 9 30 | MEDAL_LOCKED",
                                                "#109 2 | #114 9 30 | MEDAL_SILVER", kDraw));
    Click(Spots::kForward);
    Press({kSelect});
    Click(Spots::kNo);
    ASSERT_EQ(GetState(), GAMESTATE_MINIGAMEMULTIPLAYERRESULTS);
    Click(Spots::kBack);
    Click(Spots::kYes);
    EXPECT_EQ(GetReply<GameStateMinigameMultiplayerResults>(), RESULTSCHOICE_QUIT);

    // With a minigame unlocked, the first select replies RESULTSCHOICE_NEXT and no question comes
    // in between.
    GetProfile().UnlockMinigame(THEME_SPORTS);
    results.SetPlayerResults({TABLERESULT_BRONZE, 12}, {TABLERESULT_BRONZE, 11}, 30);
    Open(GAMESTATE_MINIGAMEMULTIPLAYERRESULTS);
    EXPECT_EQ(m_screen.GetRows().back(), kFirstWins);
    Press({kSelect});
    EXPECT_EQ(GetReply<GameStateMinigameMultiplayerResults>(), RESULTSCHOICE_NEXT);
}
