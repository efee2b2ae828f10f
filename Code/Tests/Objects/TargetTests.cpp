/*
 * Checks the two objects that collect beans, the cup and the mixer. Beans are handed over
 * directly, without any collision, and StepUntil then counts the steps until a door or a mix
 * reaches the awaited state. The expected counts come from timers that run out in one step and act
 * in the next, which adds a step to each.
 */
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Tests/Support/ObjectTest.h"

namespace
{
using TargetTest = ObjectTest;

/// A timer of 150 ms runs down for ten steps, and the door moves in the next.
constexpr int kStepsPerDoorPicture = 11;
} // namespace

TEST_F(TargetTest, ACupTakesItsColourAndBonusBeansAndARainbowCupTakesAll)
{
    GameObjectCupHolder green;
    GameObjectCupHolder rainbow;
    green.Initialise(CUPBEANTYPE_GREEN, 1);
    rainbow.Initialise(CUPBEANTYPE_RAINBOW, 1);
    for (int i = 0; i < kNumBeanTypes; ++i)
    {
        const auto type = static_cast<EBeanType>(i);
        // Bonus beans are recognised by order: each type from BEANTYPE_ROCKET on counts, so the
        // order of the enum matters. A cup that is already full still accepts beans.
        EXPECT_EQ(green.AddBean(type), type == BEANTYPE_GREEN || type >= BEANTYPE_ROCKET) << i;
        EXPECT_TRUE(rainbow.AddBean(type)) << i;
    }
}

TEST_F(TargetTest, AFullCupClosesOnceAndOpensAgainAtAReset)
{
    GameObjectCupHolder cup;
    cup.Initialise(CUPBEANTYPE_RED, 5);
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        cup.Reset();
        cup.AddBean(BEANTYPE_GREEN);
        EXPECT_EQ(cup.GetState(), CUPHOLDERSTATE_COLLECTING);

        cup.AddBean(BEANTYPE_RED);
        EXPECT_EQ(cup.GetState(), CUPHOLDERSTATE_FULL);
        // The door closes in three pictures of 11 steps, 33 in all.
        EXPECT_EQ(StepUntil(cup, [&] { return cup.GetFlapState() == FLAPSTATE_CLOSED; }), 3 * kStepsPerDoorPicture);

        EXPECT_TRUE(cup.AddBean(BEANTYPE_RED));
        // Another bean is accepted but must not start the door again.
        EXPECT_EQ(cup.GetFlapState(), FLAPSTATE_CLOSED);
    }
}

TEST_F(TargetTest, ACupOnShowOpensAndClosesWithoutResting)
{
    GameObjectCupHolder cup;
    cup.Initialise(CUPBEANTYPE_RED, 1);
    cup.Reset();
    cup.SetConstantAnimation(true);
    // Each change comes 33 steps after the last, so the door turns round at once at both ends.
    for (const EFlapState next : {FLAPSTATE_OPENING, FLAPSTATE_CLOSING, FLAPSTATE_OPENING})
        EXPECT_EQ(StepUntil(cup, [&] { return cup.GetFlapState() == next; }), 3 * kStepsPerDoorPicture);

    cup.SetConstantAnimation(false);
    // 110 steps are more than the 33 of a movement, so the door finishes opening and must then
    // stay open.
    Step(cup, 10 * kStepsPerDoorPicture);
    EXPECT_EQ(cup.GetFlapState(), FLAPSTATE_OPEN);
}

TEST_F(TargetTest, AMixerIsReadyNineClockStepsAfterItHasBothBeans)
{
    GameObjectRecipeMixer mixer;
    mixer.Initialise(BEANTYPE_RED, BEANTYPE_YELLOW, BEANTYPE_ORANGE);
    const auto ready = [&] { return mixer.IsReadyToDispense(); };

    mixer.HasAcquiredLeftBean(true);
    // StepUntil gives -1 when the condition is not met: one bean alone does not start the mixer.
    EXPECT_EQ(StepUntil(mixer, ready), -1);

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        mixer.Reset();
        EXPECT_FALSE(mixer.HasAcquiredLeftBean() || mixer.HasDispensed());
        mixer.HasAcquiredLeftBean(true);
        mixer.HasAcquiredRightBean(true);
        // With 15 ms steps this is 1 + 41 + 8 x 21 = 210: a starting step, one wait of 600 ms and
        // eight of 300 ms, each with its extra step.
        EXPECT_EQ(StepUntil(mixer, ready), 1 + (StepsIn(600) + 1) + 8 * (StepsIn(300) + 1));
        mixer.Dispense();
    }
}
