/*
 * Tests what a bean does to the objects it touches on a main table, and how the score, the hopper,
 * the HUD and the camera respond. A test loads objects from text and drops a bean on one by its
 * place in that text, counted from 0. A bean still in play is used again by the next drop, so runs
 * and damage carry over from hit to hit.
 */
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Tests/Support/Slots.h"
#include "Tests/Table/Fixtures/TableTest.h"

using namespace TableText;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace
{
using Hits = TableTest;

const std::string kRocket = "BONUS_MISSILE_ROCKET";
const std::string kCatapultic = "BONUS_MISSILE_CATAPULTIC";
const std::string kWheel = Object("CHANGEWHEEL", "BEANTYPE PINK" + At(400, 700));

TEST_F(Hits, PegsAndBlocksScoreByMetalUntilTheyBreak)
{
    // `hits` is how many drops the piece gets, just enough to break it unless it is
    // indestructible, and `points` is the score of each.
    const struct
    {
        std::string piece;
        int hits;
        int points;
        ESounds strike;
        ESounds last;
    } cases[] = {
        {Peg("BRONZE", 400, 700), 1, 125, SOUND_PEG_BRONZE, SOUND_PEG_DESTROYED},
        {Peg("SILVER", 400, 700), 2, 150, SOUND_PEG_SILVER, SOUND_PEG_DESTROYED},
        {Peg("GOLD", 400, 700), 3, 175, SOUND_PEG_GOLD, SOUND_PEG_DESTROYED},
        {Peg("INDESTRUCTIBLE", 400, 700), 4, 175, SOUND_INDESTRUCTIBLE, SOUND_PEG_DAMAGED},
        {Block("BRONZE", 400, 700), 1, 150, SOUND_BLOCK_BRONZE, SOUND_BLOCK_DESTROYED},
        {Block("SILVER", 400, 700), 2, 200, SOUND_BLOCK_SILVER, SOUND_BLOCK_DESTROYED},
        {Block("GOLD", 400, 700), 3, 250, SOUND_BLOCK_GOLD, SOUND_BLOCK_DESTROYED},
        {Block("INDESTRUCTIBLE", 400, 700), 4, 250, SOUND_INDESTRUCTIBLE, SOUND_BLOCK_DAMAGED},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.piece);
        Load(test.piece);
        for (int hit = 0; hit < test.hits; ++hit)
        {
            EXPECT_FALSE(m_table.HasDestroyedAllItems());
            DropOn(0);
        }
        // Each drop empties the record first, so these are the sounds of the last hit alone.
        EXPECT_THAT(TakeSounds(), IsSupersetOf({test.strike, test.last}));
        // The third hit of a run adds 2500 once: a gold peg ends at 3 * 175 + 2500 = 3025, an
        // indestructible one at 4 * 175 + 2500 = 3200.
        EXPECT_EQ(GetPoints(), test.hits * test.points + (test.hits >= 3 ? 2500 : 0));
        EXPECT_EQ(m_table.HasDestroyedAllItems(), test.strike != SOUND_INDESTRUCTIBLE);
    }
}

TEST_F(Hits, ARunSurvivesABouncerButNotABlockOrANewBean)
{
    Load(Peg("INDESTRUCTIBLE", 200, 700) + Object("BOUNCER", At(400, 700)) + Block("INDESTRUCTIBLE", 600, 700));
    const auto hitPeg = [&](int times) {
        std::vector<int> bonuses;
        for (int hit = 0; hit < times; ++hit)
        {
            const int before = GetPoints();
            DropOn(0);
            bonuses.push_back(GetPoints() - before - 175);
        }
        return bonuses;
    };

    EXPECT_THAT(hitPeg(2), ElementsAre(0, 0));
    DropOn(1);
    // The bouncer left the count at two, so these are hits 3 to 11 of the run, and the bonuses
    // come at the 3rd, 5th and 10th. After the block, and again with a new bean, the count starts
    // afresh.
    EXPECT_THAT(hitPeg(9), ElementsAre(2500, 0, 5000, 0, 0, 0, 0, 10000, 0));
    DropOn(2);
    EXPECT_THAT(hitPeg(4), ElementsAre(0, 0, 2500, 0));
    LoseBean();
    EXPECT_THAT(hitPeg(3), ElementsAre(0, 0, 2500));
}

TEST_F(Hits, LettersFlyToTheHudAndMakeRunsOfTwoOrInTheirOwnModeFive)
{
    for (const auto& [mode, run] : {std::pair{GAMEMODE_ARCADE, 2}, {GAMEMODE_LETTERS, 5}})
    {
        GameManager::GetInstance().SetTable(mode, THEME_SPACE, 0);
        std::string letters;
        for (int i = 0; i < 6; ++i)
            letters += Letter(i, 130 + 100 * i, 800);
        // The seventh letter waits for a score above 99999, far more than the 20000 that the other
        // six bring, so it stays hidden until ShowAllLetters.
        Load(letters + Letter(6, 400, 1000, 99999));
        // The HUD outlives the table, so letters lit in the first mode must be put out before the
        // second.
        m_hud.Reset();

        DropOn(6);
        EXPECT_FALSE(m_hud.IsLetterLit(LETTER_I_PURPLE)) << "a hidden letter";
        for (int i = 0; i < 6; ++i)
        {
            DropOn(i);
            // The run pays 5000 once: two letters make 10000 in arcade mode, while five make 17500
            // in letters mode.
            EXPECT_EQ(GetPoints(), 2500 * (i + 1) + (i + 1 >= run ? 5000 : 0));
            EXPECT_TRUE(m_hud.IsLetterLit(static_cast<ELetterType>(i)));
        }
        EXPECT_TRUE(m_table.HasMoveEffectPlaying());
        EXPECT_FALSE(m_table.HasCollectedAllLetters());

        m_table.ShowAllLetters();
        DropOn(6);
        EXPECT_TRUE(m_table.HasCollectedAllLetters());
    }
}

TEST_F(Hits, ACupScoresAtOnceAndCountsTheBeanWhenItHasFlownIn)
{
    Load(Cup("RED", 300, 700) + Cup("RAINBOW", 500, 700));
    const Ball& bean = DropOn(0);
    EXPECT_EQ(GetPoints(), 7500 + 5000) << "with the bonus for the first shot";
    EXPECT_EQ(m_table.GetCameraState(), Table::CAMERAREQUEST_WATCH);

    EXPECT_EQ(StepUntil(m_table, [&] { return m_table.GetCupsFilled() == 1; }), StepsIn(1000));
    EXPECT_THAT(bean.GetLocalPosition(), IsAt(300.0f, 700.0f));
    EXPECT_NEAR(StepUntil(m_table, [&] { return m_table.GetCameraState() == Table::CAMERAREQUEST_RETURN; }),
                StepsIn(5333), 4)
        << "the fireworks of the winning cup";

    EXPECT_TRUE(DropOn(0).IsActive()) << "over a full cup";
    DropOn(1);
    EXPECT_EQ(GetPoints(), 2 * 7500 + 5000);
}

TEST_F(Hits, ACaughtBeanCountsEvenWithNoEffectToSpare)
{
    Load(Cup("RED", 400, 700));
    // With every effect slot taken, the flight into the cup cannot run, so the count must not
    // depend on its end.
    const BusyEffects busy;
    DropOn(0);
    Run();
    EXPECT_EQ(m_table.GetCupsFilled(), 1);
    EXPECT_EQ(m_table.GetCameraState(), Table::CAMERAREQUEST_RETURN);
    EXPECT_THAT(m_hopper.GetNextBean(), HasFlownTo(400.0f, 80.0f));
}

TEST_F(Hits, ACupSendsAnotherColourToTheEndOfTheHopper)
{
    Load(Cup("GREEN", 400, 700));
    DropOn(0);
    EXPECT_EQ(m_table.GetCameraState(), Table::CAMERAREQUEST_RETURN);
    Rest();
    EXPECT_EQ(GetPoints(), 0);
    EXPECT_EQ(m_table.GetNumBeansUsed(), 1);
    EXPECT_THAT(FireAll(m_hopper), ElementsAre(BEANTYPE_GREEN, BEANTYPE_YELLOW, BEANTYPE_PINK, BEANTYPE_RED));
}

TEST_F(Hits, TheCannonLetsItsBeanOutAndSwallowsItOnTheWayBack)
{
    Load("");
    const Ball& bean = GetBean();
    EXPECT_EQ(m_table.GetNumBeansUsed(), 1);
    EXPECT_GT(StepUntil(m_table, [&] { return m_table.GetNumActiveBeans() == 0; }), StepsIn(1500));

    EXPECT_THAT(TakeSounds(), Contains(SOUND_CANNON_SWALLOW));
    EXPECT_EQ(m_table.GetNumBeansUsed(), 0);
    EXPECT_EQ(m_hopper.GetNextBean(), &bean);
    EXPECT_THAT(bean.GetLocalPosition(), IsAt(400.0f, 80.0f));

    // The swallowed bean is next in the hopper, so Throw launches the same one and `bean` still
    // refers to it. It strikes the cannon from the left and is sent straight back.
    Throw(340.0f, 150.0f, {1.0f, 0.0f, 0.0f}, 200.0f);
    EXPECT_THAT(TakeSounds(), Contains(SOUND_CANNON_HIT));
    EXPECT_LT(bean.GetDirection().x(), -0.99f);
}

TEST_F(Hits, AWheelRecoloursAllButBonusBeans)
{
    for (const auto& [word, after] :
         {std::pair{"RED", BEANTYPE_PINK}, {"BADLARGE", BEANTYPE_PINK}, {"BONUS_BEAN_ZIPPER", BEANTYPE_ZIPPER}})
    {
        Load(kWheel, {word});
        EXPECT_EQ(DropOn(0).GetBeanType(), after);
    }
}

TEST_F(Hits, ABoxOpensAtTheFirstTouchAndGivesAtTheSecond)
{
    for (const std::string& bean : {std::string("RED"), kRocket, kCatapultic})
    {
        Load(Object("PICKUP", At(400, 700) + "TYPE 4 CONDITION 1 VALUE 0"), {bean});
        Run();
        DropOn(0);
        EXPECT_THAT(TakeSounds(), Contains(SOUND_PICKUP_OPEN));
        // The one bean loaded is in play, so the hopper is empty and the 2 found after the second
        // touch came from the box.
        EXPECT_EQ(m_hopper.GetBeansRemaining(), 0);
        EXPECT_TRUE(DropOn(0).IsActive());
        EXPECT_EQ(m_hopper.GetBeansRemaining(), 2);
    }
}

TEST_F(Hits, ACatapulticBeanBlowsUpWhatCanBreakWithinReach)
{
    Load(kWheel + Peg("INDESTRUCTIBLE", 400, 500) + Peg("GOLD", 250, 518) + Peg("BRONZE", 599, 518) +
             Block("GOLD", 400, 400) + Peg("BRONZE", 199, 518),
         {kCatapultic, "RED"});
    GetBean();
    Run(3);
    EXPECT_TRUE(DropOn(0).IsActive()) << "neither the muzzle nor a wheel sets it off";

    EXPECT_FALSE(DropOn(1).IsActive());
    // This is 500, less than the 175 + 125 + 250 = 550 that plain hits on the three broken pieces
    // would score.
    EXPECT_EQ(GetPoints(), 2 * 150 + 200);
    // The bean goes off at x = 400. Pegs 150 and 199 to the side are gone and the one 201 to the
    // side stands, which pins the reach at about 200.
    std::vector<bool> standing;
    for (int i = 1; i <= 5; ++i)
        standing.push_back(m_table.GetGameObject(i).IsActive());
    EXPECT_THAT(standing, ElementsAre(true, false, false, false, true));

    EXPECT_NE(m_table.GetLocationOfInterest(), nullptr);
    Rest();
    EXPECT_EQ(m_table.GetLocationOfInterest(), nullptr);
}

TEST_F(Hits, ARocketGoesStraightThroughEverythingUpToTheCeiling)
{
    Load(Peg("GOLD", 400, 400) + Peg("INDESTRUCTIBLE", 400, 500) + Block("SILVER", 400, 600) +
             Block("INDESTRUCTIBLE", 400, 700) + Letter(0, 400, 900),
         {kRocket});
    const Ball& rocket = GetBean();
    ASSERT_GE(StepUntil(m_table, [&] { return !rocket.IsActive(); }), 0);
    EXPECT_THAT(rocket.GetLocalPosition(), IsAt(400.0f, 1095.0f));
    // The gold peg and the silver block score once each, though plain hits would need several to
    // break them. The letter brings 2500 and the indestructible pieces nothing, 2875 in all.
    EXPECT_EQ(GetPoints(), 175 + 200 + 2500);
    EXPECT_EQ(m_table.GetNumBeansDownGates(), 0);
}

TEST_F(Hits, AMissileFitsAnyCup)
{
    for (const std::string& missile : {kRocket, kCatapultic})
    {
        Load(Cup("GREEN", 400, 700), {missile});
        const Ball& bean = DropOn(0);
        Rest();
        EXPECT_THAT(bean.GetLocalPosition(), IsAt(400.0f, 700.0f));
        EXPECT_EQ(m_table.GetCupsFilled(), 1);
        EXPECT_EQ(GetPoints(), 7500 + 5000);
    }
}

TEST_F(Hits, AfterTheClockHasStoppedHitsScoreWithoutATextOfTheirOwn)
{
    Load(Peg("GOLD", 400, 700));
    DropOn(0);
    EXPECT_THAT(TakeSounds(), Contains(SOUND_BLIP));
    // A text blips when it is played, so the missing blip shows that there was none, while the
    // second 175 points still count.
    m_table.StopTheClock(true);
    DropOn(0);
    EXPECT_THAT(TakeSounds(), testing::Not(Contains(SOUND_BLIP)));
    EXPECT_EQ(GetPoints(), 350);
}
} // namespace
