/*
 * Plays the grabbing minigame from its briefing to its results and out again, with the medal kept
 * in the profile as the main thing to check. Open puts the files on the disc and loads them, Begin
 * goes through the briefing, and Grab plays one whole round up to the results. For a second player
 * only BeginTurn and Grab are repeated. What a test unlocks must be unlocked before Open, which
 * marks the progress as saved.
 */
#include "Tests/Play/Fixtures/PlayTest.h"

using namespace TableText;

namespace
{
/// Three beans come one a second and stand still in the middle; one earns bronze, two silver and three gold.
class MinigamePlay : public PlayTest
{
protected:
    void Open()
    {
        AddDiscText("DATA\\MINIGAME\\SPACE\\1\\MINIGAME.TXT",
                    Minigame("INTERVAL 1 BRONZE 1 SILVER 2 GOLD 3", {"RED", "RED", "RED"}));
        AddDiscText("DATA\\MINIGAME\\SPACE\\1\\GAMEOBJECTS.TXT", Object("GAMEOBJECTS", Launcher(400, 300, 0)));
        GetProfile().UnlockMinigame(THEME_SPACE);
        // The unlocking above is progress too. Without this, leaving would pass through a save
        // even if nothing had been won.
        m_manager.MarkProgressSaved();
        m_manager.SetTable(GAMEMODE_MINIGAME, THEME_SPACE, 0);
        Get<GameStateMinigame>().LoadMinigameData(THEME_SPACE);
        GoTo(GAMESTATE_MINIGAME);
    }

    void Begin()
    {
        WaitFor(GAMESTATE_MINIGAMEOBJECTIVES);
        Choose();
        BeginTurn();
    }

    void BeginTurn()
    {
        // With two players the fly-by waits for a press of start. A lone player gets into play
        // without one.
        if (m_manager.GetNumPlayers() > 1)
        {
            Settle();
            ASSERT_EQ(GetPlayState(), GameContext::PLAYSTATE_FLYBY);
            Press({ACTIONTYPE_START});
        }
        WaitUntil([this] { return GetPlayState() == GameContext::PLAYSTATE_PLAYING; });
    }

    /// Grabs the first beans as they come, and waits for the results.
    void Grab(int beans)
    {
        PointAt({400, 300});
        for (int bean = 1; bean <= beans; ++bean)
        {
            // Once bean number n is out, 3 - n are left: 2 after the first, 0 after the third. So
            // each bean is grabbed before the next arrives.
            WaitUntil([&] { return GetTable().GetNumBeansStillToBeLaunched() == 3 - bean; });
            Hold(kSelect);
        }
        PointAt(kNowhere);
        WaitUntil([this] { return GetTable().GetAllBeansDone(); });
        // The results follow two seconds after the last bean. A step is 15 ms, so about 133 steps
        // are expected, with two either way.
        EXPECT_NEAR(WaitUntil([this] { return GetState() == GAMESTATE_MINIGAMERESULTS; }) * 15, 2000, 30);
        EXPECT_EQ(GetTable().GetNumBeansGrabbed(), beans);
    }

    const GameObjectTableMinigame& GetTable() { return Get<GameStateMinigame>().GetCurrentTable(); }
    GameContext::EGameState GetPlayState() { return Get<GameStateMinigame>().GetGameContext().GetGameState(); }
};

TEST_F(MinigamePlay, TheBestMedalIsKeptAndSavedOnTheWayOut)
{
    Open();
    // Two beans are worth silver, but they come after the gold, which must stay.
    for (const auto& [beans, medal] :
         {std::pair{0, LOCKSTATE_UNLOCKED}, {1, LOCKSTATE_BRONZE}, {3, LOCKSTATE_GOLD}, {2, LOCKSTATE_GOLD}})
    {
        Begin();
        Grab(beans);
        EXPECT_EQ(GetProfile().GetMinigameLockState(THEME_SPACE), medal);
        // The first entry of the results plays again. The round with two beans is the last, and it
        // stays on the results for the steps below.
        if (beans != 2)
            Choose();
    }

    Choose({kLeft});
    WaitFor(GAMESTATE_YESNOPOPUP);
    // The answer marked first is no, which leads back to the results. The second time yes is
    // chosen.
    Choose();
    WaitFor(GAMESTATE_MINIGAMERESULTS);
    Choose({kLeft});
    WaitFor(GAMESTATE_YESNOPOPUP);
    Choose({kRight});
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MENU, true}));
}

TEST_F(MinigamePlay, TwoPlayersTakeTurnsAndGoOnToTheNextMinigame)
{
    m_manager.SetNumPlayers(2);
    // Gives the game a next minigame to go on to.
    GetProfile().UnlockMinigame(THEME_SPORTS);
    Open();
    Begin();
    Grab(1);
    // Leads straight to the second player's turn, so BeginTurn follows and not Begin.
    Choose();
    BeginTurn();
    Grab(2);
    Choose();
    WaitFor(GAMESTATE_MINIGAMEMULTIPLAYERRESULTS);
    // The first player's table outlives the second one's turn.
    EXPECT_EQ(Get<GameStateMinigame>().GetTable(0).GetNumBeansGrabbed(), 1);

    Choose();
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MINIGAME, true}));
    // The theme has already moved on when play is left, ready for loading.
    EXPECT_EQ(m_manager.GetTableTheme(), THEME_SPORTS);
}

TEST_F(MinigamePlay, OneWithoutFilesEndsWithoutAMedal)
{
    // The same steps as in Open, but with nothing on the disc.
    m_manager.SetTable(GAMEMODE_MINIGAME, THEME_SPACE, 0);
    Get<GameStateMinigame>().LoadMinigameData(THEME_SPACE);
    GoTo(GAMESTATE_MINIGAME);
    Begin();
    WaitFor(GAMESTATE_MINIGAMERESULTS);
    // Relies on the order of the states, in which all those without a medal come before bronze.
    EXPECT_LT(GetProfile().GetMinigameLockState(THEME_SPACE), LOCKSTATE_BRONZE);
}

TEST_F(MinigamePlay, AStabLastsTenStepsAndStaysInsideTheRing)
{
    Open();
    Begin();
    PointAt({400, 600});
    // Throws away what was heard up to now, so that only the stabs are counted.
    TakeSounds();
    Hold(kSelect);
    // This press comes while the first stab is still running. It starts no second one, and holding
    // the button does not repeat it, so there are 10 sounds and not 20.
    Hold(kSelect, 30);
    EXPECT_EQ(std::ranges::count(TakeSounds(), SOUND_SWISH), 10);
    // Pointed at y 600, the cursor stops 265 above the height of 300 at which the beans stand.
    EXPECT_NEAR(Get<GameStateMinigame>().GetCursor().GetPos().y(), 565.0f, 0.1f);
}

TEST_F(MinigamePlay, ARestartFromThePauseGoesBackToTheBriefing)
{
    Open();
    Begin();
    // Lets the start of play come to rest before the pause is asked for.
    Settle();
    Hold(ACTIONTYPE_PAUSE);
    WaitFor(GAMESTATE_MINIGAMEPAUSE);
    Choose({kDown, kDown});
    WaitFor(GAMESTATE_YESNOPOPUP);
    Choose({kRight});
    WaitFor(GAMESTATE_MINIGAMEOBJECTIVES);
    // Three left to launch means that the round has begun afresh.
    EXPECT_EQ(GetTable().GetNumBeansStillToBeLaunched(), 3);

    Choose({kLeft});
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MINIGAMESELECT, false}));
}
} // namespace
