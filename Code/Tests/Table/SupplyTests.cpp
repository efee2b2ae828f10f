/*
 * Follows beans through the hopper, the cannon and the things that add to the supply: power-ups,
 * the mixer, the bonus bar and auto-catch. The tests put a bean in play, trigger one of these, let
 * the table come to rest, and then look at the order of the hopper and where its first two beans
 * lie. Resting matters, since beans fly to their places over several steps and a launch is refused
 * meanwhile. A long random run then checks that the cannon is loaded again after each shot.
 */
#include "Tests/Support/Slots.h"
#include "Tests/Table/Fixtures/TableTest.h"

#include <random>
#include <set>

using namespace TableText;
using testing::ElementsAre;

namespace
{
using Supply = TableTest;

const std::string kMixer = Object("MIXER", At(400, 700) + "INBEAN_LEFT GREEN INBEAN_RIGHT RED OUTBEAN ORANGE");

std::string Wheel(const std::string& colour)
{
    return Object("CHANGEWHEEL", "BEANTYPE " + colour + At(600, 900));
}

TEST_F(Supply, ALaunchWaitsForPowerTheCameraAndAnEmptyField)
{
    Load("", {"RED", "GREEN"});
    EXPECT_FALSE(m_table.LaunchBall());
    m_table.SetCameraState(Table::CAMERAREQUEST_WATCH);
    EXPECT_FALSE(TryLaunch());
    m_table.SetCameraState(Table::CAMERAREQUEST_NONE);

    ASSERT_TRUE(TryLaunch());
    EXPECT_THAT(GetBean().GetLocalPosition(), IsAt(400.0f, 238.0f));
    EXPECT_FLOAT_EQ(GetBean().GetSpeed(), 570.0f);
    EXPECT_FALSE(TryLaunch());
    EXPECT_EQ(m_hopper.GetBeansRemaining(), 1);

    LoseBean();
    // Losing the first bean leaves a single one in the hopper, which is what queues the caption.
    EXPECT_FALSE(m_table.GetTableActiveQueue().IsEmpty()) << "the caption for the last bean";
    LoseBean();
    Rest();
    EXPECT_FALSE(TryLaunch());
}

TEST_F(Supply, ASwapExchangesTheTwoNextBeansUnlessItCannot)
{
    Load("");
    m_table.SwapBean();
    Rest();
    EXPECT_EQ(m_hopper.GetNextBean()->GetBeanType(), BEANTYPE_GREEN);
    EXPECT_THAT(m_hopper.GetNextBean(), HasFlownTo(400.0f, 80.0f));
    EXPECT_THAT(m_hopper.GetBeanAfterNext(), HasFlownTo(81.0f, 177.0f));

    // None of these may swap: a rocket in the lead, only two beans, one bean, or none. The pointer
    // is compared because two red beans could change places without the colour showing it.
    for (const std::vector<std::string>& beans :
         {std::vector<std::string>{"BONUS_MISSILE_ROCKET", "RED", "RED"}, {"GREEN", "RED"}, {"GREEN"}, {}})
    {
        Load("", beans);
        const Ball* next = m_hopper.GetNextBean();
        m_table.SwapBean();
        EXPECT_EQ(m_hopper.GetNextBean(), next);
        EXPECT_FALSE(m_table.HasMoveEffectPlaying());
    }
}

TEST_F(Supply, PowerUpsAddTheirBeansAtTheHeadOfTheHopper)
{
    // The red bean is in play when the power-up comes, so green is what remains behind the
    // additions. Extra beans come out pink because the only cup on the table is pink. A wildcard
    // adds no bean.
    const std::pair<EPickupType, std::vector<EBeanType>> cases[] = {
        {PICKUPTYPE_CATAPULTICBEAN, {BEANTYPE_CATAPULTIC, BEANTYPE_GREEN}},
        {PICKUPTYPE_ROCKET, {BEANTYPE_ROCKET, BEANTYPE_GREEN}},
        {PICKUPTYPE_ZIPPER, {BEANTYPE_ZIPPER, BEANTYPE_GREEN}},
        {PICKUPTYPE_EXTRABEAN1, {BEANTYPE_PINK, BEANTYPE_GREEN}},
        {PICKUPTYPE_EXTRABEAN3, {BEANTYPE_PINK, BEANTYPE_PINK, BEANTYPE_PINK, BEANTYPE_GREEN}},
        {PICKUPTYPE_WILDCARD, {BEANTYPE_GREEN}},
    };
    for (const auto& [type, beans] : cases)
    {
        Load(Cup("PINK", 600, 900), {"RED", "GREEN"});
        GetBean();
        m_table.DispensePowerup(type, Vec3(400.0f, 700.0f, -1.0f));
        LoseBean();
        Rest();
        EXPECT_EQ(FireAll(m_hopper), beans) << type;
    }
}

TEST_F(Supply, AFullHopperTakesNoMore)
{
    Load("", std::vector<std::string>(Hopper::kMaxBeans - 1, "RED"));
    m_table.DispensePowerup(PICKUPTYPE_EXTRABEAN3, Vec3());
    m_table.DispensePowerup(PICKUPTYPE_ZIPPER, Vec3());
    Rest();
    // There was room for one more, so three of the four beans offered are dropped.
    EXPECT_EQ(m_hopper.GetBeansRemaining(), Hopper::kMaxBeans);
}

TEST_F(Supply, ExtraBeansAreOfColoursThatAreNeededAndCannotBeMade)
{
    const auto getColours = [&](const std::string& objects) {
        Load(objects);
        std::set<EBeanType> colours;
        // Enough draws that a colour is hardly ever missed: with ten equally likely ones, the
        // chance is far below one in a billion.
        for (int draw = 0; draw < 300; ++draw)
            colours.insert(m_table.GenerateDispensedBeanColour());
        return colours;
    };

    // The wheel can make pink, so only yellow has to be supplied.
    EXPECT_THAT(getColours(Cup("YELLOW", 200, 900) + Cup("PINK", 300, 900) + Wheel("PINK")),
                ElementsAre(BEANTYPE_YELLOW));
    // Orange comes from the mixer, so its two ingredients are supplied instead. The set sorts by
    // enum value, which fixes the order expected here.
    EXPECT_THAT(getColours(Cup("ORANGE", 200, 900) + kMixer), ElementsAre(BEANTYPE_GREEN, BEANTYPE_RED));

    const std::set<EBeanType> anyColour = getColours(Cup("RAINBOW", 200, 900) + Wheel("WHITE"));
    EXPECT_EQ(anyColour.size(), 10u);
    EXPECT_FALSE(anyColour.contains(BEANTYPE_WHITE) || anyColour.contains(BEANTYPE_PURPLE));
}

TEST_F(Supply, AMixerTurnsItsTwoColoursIntoThreeBeansOfAThird)
{
    Load(kMixer, {"RED", "RED", "GREEN", "PINK"});
    EXPECT_FALSE(DropOn(0).IsActive());
    // The first red bean has filled its side, so the mixer leaves the second one in play and still
    // waits for green.
    EXPECT_TRUE(DropOn(0).IsActive()) << "a second red bean";
    LoseBean();
    EXPECT_FALSE(m_table.IsMixerMixing());

    DropOn(0);
    EXPECT_EQ(GetPoints(), 2000);
    EXPECT_TRUE(m_table.IsMixerMixing());
    EXPECT_EQ(m_table.GetLocationOfInterest(), &m_table.GetGameObject(0).GetFrame());

    Rest();
    EXPECT_EQ(GetPoints(), 4500);
    EXPECT_THAT(m_hopper.GetNextBean(), HasFlownTo(400.0f, 80.0f));
    EXPECT_THAT(m_hopper.GetBeanAfterNext(), HasFlownTo(81.0f, 177.0f));
    EXPECT_THAT(FireAll(m_hopper), ElementsAre(BEANTYPE_ORANGE, BEANTYPE_ORANGE, BEANTYPE_ORANGE, BEANTYPE_PINK));
}

TEST_F(Supply, ALongFlightEarnsTheBonusOnceTheBeanHasGone)
{
    Load("");
    // Each throw puts the bean back at the same height, so it stays in the air for as long as the
    // bar needs.
    while (!m_table.GetBonusBar().IsReadyToDispense())
        Throw(400.0f, 700.0f, kUpwards, 0.0f);
    // The bonus is ready but not yet in the hopper; it is added only after the bean is lost.
    EXPECT_EQ(m_hopper.GetBeansRemaining(), 3);

    LoseBean();
    Rest();
    EXPECT_FALSE(m_table.GetBonusBar().IsBusy());
    EXPECT_THAT(m_hopper.GetNextBean(), HasFlownTo(400.0f, 80.0f));
    EXPECT_THAT(FireAll(m_hopper), ElementsAre(BEANTYPE_ROCKET, BEANTYPE_GREEN, BEANTYPE_YELLOW, BEANTYPE_PINK));
}

TEST_F(Supply, AutoCatchFollowsOneBeanAndSucksWhenItIsNear)
{
    Load("");
    const GameObjectCannon& cannon = m_table.GetCannon();
    m_table.DispensePowerup(PICKUPTYPE_AUTOCATCH, Vec3());
    // The speed of 9.15 cancels one step of gravity, so the bean hangs still at (500, 480). Seen
    // from (400, 80), that is 100 across and 400 up, hence the arctangent of 0.25, negative to the
    // right.
    for (int step = 1; step < StepsIn(750); ++step)
        Throw(500.0f, 480.0f, kUpwards, 9.15f);
    EXPECT_NEAR(cannon.GetRotation(), -std::atan(0.25f), 1e-3f);
    EXPECT_FALSE(cannon.IsSucking());

    Throw(130.0f, 280.0f, kUpwards, 0.0f);
    // The bean is 270 to the left and 200 up, an angle of about 0.93, so 0.84 is the limit of the
    // cannon's turn.
    EXPECT_FLOAT_EQ(cannon.GetRotation(), 0.84f);
    EXPECT_TRUE(cannon.IsSucking());
    Throw(400.0f, 600.0f, kUpwards, 0.0f);
    EXPECT_FALSE(cannon.IsSucking());

    LoseBean();
    EXPECT_EQ(m_table.GetLauncherMode(), Table::LAUNCHERMODE_NORMAL);
}

TEST_F(Supply, ABeanCaughtByAutoCatchHasTheCannonToItself)
{
    Load("");
    const Ball& bean = GetBean();
    m_table.DispensePowerup(PICKUPTYPE_AUTOCATCH, Vec3());
    Rest();
    // The caught bean itself goes back to the head, and the one that had been next gives way to
    // second place.
    EXPECT_EQ(m_hopper.GetNextBean(), &bean);
    EXPECT_THAT(m_hopper.GetBeanAfterNext(), HasFlownTo(81.0f, 177.0f));
}

TEST_F(Supply, AResetOrAnUnloadLeavesNothingPointingAtTheBeansThatGo)
{
    for (const bool unload : {false, true})
    {
        Load(Peg("BRONZE", 400, 700));
        m_table.DispensePowerup(PICKUPTYPE_CATAPULTICBEAN, Vec3());
        DropOn(0);
        m_table.DispensePowerup(PICKUPTYPE_EXTRABEAN3, Vec3());
        ASSERT_NE(m_table.GetLocationOfInterest(), nullptr);

        if (unload)
            Load(Peg("BRONZE", 400, 700));
        else
            m_table.ResetTable();
        EXPECT_EQ(m_table.GetLocationOfInterest(), nullptr);
        EXPECT_FALSE(m_table.HasMoveEffectPlaying());
        // Gives an effect left over from before the time to finish, so that it would show in the
        // points, the items or the hopper.
        Run(100);
        EXPECT_EQ(GetPoints(), 0);
        EXPECT_FALSE(m_table.HasDestroyedAllItems());
        EXPECT_THAT(FireAll(m_hopper), ElementsAre(BEANTYPE_RED, BEANTYPE_GREEN, BEANTYPE_YELLOW, BEANTYPE_PINK));
    }
}

TEST_F(Supply, WhateverBecomesOfAShotTheNextBeanEndsUpOnTheCannon)
{
    std::string objects = kMixer + Wheel("GREEN") + Cup("RED", 200, 500) + Cup("PINK", 600, 500) +
                          Object("BOUNCER", At(300, 850)) + Object("SUCTIONHOLE", At(500, 400));
    // One pick-up of each type in the range, 100 apart, with a gold peg high above each.
    for (int type = PICKUPTYPE_EXTRABEAN1; type <= PICKUPTYPE_AUTOCATCH; ++type)
    {
        objects +=
            Object("PICKUP", At(100 * type - 50, 600) + "TYPE " + std::to_string(type) + " CONDITION 1 VALUE 0") +
            Peg("GOLD", 100 * type - 50, 1000);
    }
    Load(objects, {"RED", "GREEN", "RED", "GREEN", "PINK", "RED", "GREEN", "BADSMALL"});

    // A generator of the test's own, since the bonus bar reseeds the game's.
    std::minstd_rand dice;
    const auto roll = [&](int sides) { return static_cast<int>(dice() % sides); };
    // One update takes this clock to 9900, so passing it to the bonus bar stands for a long flight
    // without playing one.
    GameContext longFlight;
    longFlight.Initialise(Time(), m_random);
    longFlight.Update(Time(9900));
    GameObjectCannon& cannon = m_table.GetCannon();
    for (int shot = 0; shot < 1000; ++shot)
    {
        // Two is the number of cups loaded above, so the table is reset once it is won as well as
        // when the beans run out.
        if (m_hopper.GetBeansRemaining() == 0 || m_table.GetCupsFilled() == 2)
            m_table.ResetTable();
        if (roll(4) == 0)
            m_table.SwapBean();
        Rest();
        ASSERT_THAT(m_hopper.GetNextBean(), HasFlownTo(400.0f, 80.0f)) << "before shot " << shot;

        // Rotation runs from -0.80 to 0.79 and power from 0.2 to 1.0, so no shot lacks the power
        // to launch.
        cannon.SetRotation(static_cast<float>(roll(160) - 80) / 100.0f);
        cannon.SetPower(static_cast<float>(2 + roll(9)) / 10.0f, false);
        ASSERT_TRUE(m_table.LaunchBall()) << shot;
        cannon.SetPower(0.0f, false);
        cannon.SetSucking(roll(2) == 0);
        if (roll(4) == 0)
            m_table.GetBonusBar().Update(longFlight);
        Rest();
        // The bar may still be choosing or holding a bonus after the rest, and the next shot must
        // not begin until it is done.
        while (m_table.GetBonusBar().IsSelectingBonus() || m_table.GetBonusBar().IsReadyToDispense())
            Run();
    }
}

TEST_F(Supply, CollectablesWobbleOnlyWhileTheyAreInPlay)
{
    Load(Letter(0, 300, 700) + Letter(1, 500, 700) + Object("PICKUP", At(400, 900) + "TYPE 4 CONDITION 1 VALUE 0"));
    GetBean();
    Run(2);
    const int running = CountRunningAnimations();
    DropOn(0);
    EXPECT_EQ(CountRunningAnimations(), running - 2);

    // After a retry, the second player's table waits for its turn, and must not starve the menus meanwhile.
    m_table.ResetTable();
    EXPECT_EQ(CountRunningAnimations(), 2) << "the fans";
}

TEST_F(Supply, AnOverfullTableKeepsItsCannon)
{
    std::string pegs;
    // The pegs alone use up the limit on objects, yet the cannon must still be there to take back
    // the falling bean.
    for (int i = 0; i < Table::kMaxObjects; ++i)
        pegs += Peg("GOLD", 100 + 4 * i, 1000);
    Load(pegs);
    GetBean();
    Rest();
    EXPECT_EQ(m_table.GetNumBeansUsed(), 0) << "the cannon has swallowed its bean again";
}
} // namespace
