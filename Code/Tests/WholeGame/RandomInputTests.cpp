/*
 * Plays the game with random pointing and buttons, then checks that a fixed set of clicks still
 * leads back to the main menu. Each seed runs several rounds in one game: start somewhere, mash
 * the buttons, find the way out. One generator, seeded by the test's parameter, feeds every
 * choice, so an added or removed draw changes all that follows it. At the end, play must have been
 * reached and the save file must be valid.
 */
#include "Console/WPAD.h"
#include "Engine/Platform/HomeMenu_WII.h"
#include "Game/GameManager.h"
#include "Tests/WholeGame/Fixtures/WholeGameTest.h"

#include <random>

namespace
{
constexpr int kFramesPerMinute = 60 * 60;
/// Between them the seeds make more than an hour of game time.
constexpr int kSeeds = 8;
// Eight seeds of 4 rounds of 2 minutes make 64 minutes.
constexpr int kRoundsPerSeed = 4;
constexpr int kMinutesPerRound = 2;

class RandomInput : public WholeGameTest, public testing::WithParamInterface<int>
{
protected:
    // Gives 0 to count - 1; count must be above zero.
    int Draw(int count) { return static_cast<int>(m_random() % count); }

    /// Half of the pointing goes to where beans and rows stand, or few screens would ever be left.
    Spots::Spot DrawSpot()
    {
        using namespace Spots;
        // Forward stands here three times, so it gets 3 of the 12 chances.
        constexpr Spot kButtons[] = {kBack, kRetry,        kForward,      kForward,       kForward,      kYes,
                                     kNo,   kMinigamePlay, kMinigameQuit, kMinigameRetry, kMinigameNext, {400, 321}};
        if (Draw(2) == 0)
            return kButtons[Draw(std::size(kButtons))];
        // Gives x from -50 to 849 and y from -50 to 649, so negative positions are tried as well.
        // Braces fix the order: x is drawn first.
        return {Draw(900) - 50, Draw(700) - 50};
    }

    void MashButtons(int frames)
    {
        constexpr std::uint32_t kOthers[] = {WPAD_B,  WPAD_B,    WPAD_PLUS, WPAD_ONE,  WPAD_TWO,
                                             WPAD_UP, WPAD_DOWN, WPAD_LEFT, WPAD_RIGHT};
        // Counts by the game's own frame number, since a pass may run no frame at all or, in the
        // Home menu, many. An exit reason ends the loop early, and the test then fails on it.
        for (const int end = Game().GetFrameNumber() + frames;
             Game().GetFrameNumber() < end && !Game().GetExitReason();)
        {
            // Of 200 values, 1 visits the Home menu, 1 taps minus, 58 point, 50 hold A, 10 hold
            // another button and 80 release.
            const int luck = Draw(200);
            const Spots::Spot spot = DrawSpot();
            if (luck == 0)
                VisitHomeMenu();
            else if (luck == 1)
                Game().Tap(WPAD_MINUS);
            else if (luck < 60)
                Game().Point(spot.x, spot.y);
            else if (luck < 110)
                Game().Hold(WPAD_A);
            else if (luck < 120)
                Game().Hold(kOthers[Draw(std::size(kOthers))]);
            else
                Game().Release(Draw(2) == 0 ? WPAD_A : ~0u);
            // A quarter of the waits last up to 39 frames, the rest at most 2.
            Game().Frames(Draw(4) == 0 ? Draw(40) : Draw(3));
        }
        // A button still held would spoil the clicks that look for the menu.
        Game().Release(~0u);
        Game().Frames(2);
    }

    /// Without pointing, so as not to quit.
    void VisitHomeMenu()
    {
        // The first tap may open the menu and the next closes it; where it does not open, one tap
        // is enough.
        do
        {
            Game().Tap(WPAD_HOME);
            Game().Frames(30);
        } while (HomeMenu_WII::IsInHomeMenu());
    }

    /// Does whatever leads from the current screen towards the main menu.
    void StepTowardsMenu()
    {
        switch (Playtest::GetState())
        {
        case GAMESTATE_TABLE:
        case GAMESTATE_MINIGAME:
            // Minus leads to the pause menu, whose quit is clicked in a later step.
            Game().Tap(Navigator::GetPlayState() == GameContext::PLAYSTATE_FLYBY ? WPAD_A : WPAD_MINUS);
            break;
        case GAMESTATE_OBJECTIVES:
            // A briefing looked at from the pause menu has only the back bean; any other is left through play.
            Click(Draw(2) == 0 ? Spots::kBack : Spots::kForward);
            break;
        case GAMESTATE_PAUSEMENU:
        case GAMESTATE_MINIGAMEPAUSE:
            Click(Playtest::GetState() == GAMESTATE_PAUSEMENU ? Spots::kPauseQuit : Spots::kMinigamePauseQuit);
            break;
        case GAMESTATE_YESNOPOPUP:
            Click(Spots::kYes);
            break;
        case GAMESTATE_FAILEDPOPUP:
            Click(Spots::kFailedGiveUp);
            break;
        case GAMESTATE_MINIGAMEOBJECTIVES:
            Click(Spots::kMinigameBack);
            break;
        case GAMESTATE_MINIGAMERESULTS:
            Click(Spots::kMinigameQuit);
            break;
        case GAMESTATE_ENDOFMODE:
            Click(Spots::kForward);
            break;
        case GAMESTATE_PROFILESELECT:
            Click(Spots::OnProfileSlot(0));
            break;
        case GAMESTATE_PROFILECREATE:
            Click(Spots::kKeyZ);
            Click(Spots::kForward);
            break;
        default:
            Click(Spots::kBack);
            break;
        }
        Game().Frames(75);
    }

    bool FindWayToMenu()
    {
        // With 75 frames after every step, this allows at least 3000 frames, or 50 seconds.
        constexpr int kMostSteps = 40;
        for (int step = 0; step < kMostSteps && Playtest::GetState() != GAMESTATE_MENU; ++step)
            StepTowardsMenu();
        return Playtest::GetState() == GAMESTATE_MENU && Go().Await(GAMESTATE_MENU);
    }

    /// All but the last round start in play, which random clicks seldom reach.
    void StartSomewhere(int round)
    {
        // Drawn ahead of the early return, so the last round uses up a number too.
        const auto theme = static_cast<ETableTheme>(Draw(kNumThemes));
        constexpr EGameMode kModes[] = {GAMEMODE_ARCADE, GAMEMODE_LETTERS, GAMEMODE_GRANDMASTER, GAMEMODE_DESTROYITEMS};
        if (round == kRoundsPerSeed - 1)
            return;
        // Odd seeds play with two players. A step that fails here is no error: the mashing starts
        // from whatever screen was reached.
        if (GetParam() % 2 == 1)
            Go().Choose(Spots::InMenu(Spots::ROW_TWO_PLAYERS), GAMESTATE_MENUMULTIPLAYER);
        // Round 1 opens a minigame, rounds 0 and 2 a table.
        if (round == 1 ? Go().OpenMinigame(theme) : Go().OpenTable(kModes[Draw(4)], theme, Draw(kTablesPerTheme)))
            Go().StartPlay();
    }

private:
    std::mt19937 m_random{static_cast<std::uint32_t>(GetParam())};
};

TEST_P(RandomInput, BreaksNothingAndAlwaysLeavesAWayOut)
{
    ASSERT_GETS_THERE(StartAtMenu());
    for (int round = 0; round < kRoundsPerSeed; ++round)
    {
        StartSomewhere(round);
        MashButtons(kMinutesPerRound * kFramesPerMinute);
        ASSERT_FALSE(Game().GetExitReason());
        ASSERT_GETS_THERE(FindWayToMenu()) << " after round " << round;
    }
    // Guards against a run that passes without having played.
    EXPECT_THAT(m_visited, testing::IsSupersetOf({GAMESTATE_TABLE, GAMESTATE_MINIGAME}));
    EXPECT_TRUE(ReadSave().HasValidCrc());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(0, kSeeds));
} // namespace
