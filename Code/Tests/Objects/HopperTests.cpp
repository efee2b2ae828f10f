/*
 * Checks the queue of beans that feeds the cannon: its order, its places in the tube and what each
 * attempt starts with. Beans added with true form a template from which ResetBeans rebuilds the
 * queue; those added with false last for the attempt. PopBean takes the front bean, which the
 * hopper still knows as the one in play, and ShuffleDown then brings the next one to the cannon.
 * FireAll lists the beans in firing order.
 */
#include "Engine/Effects/EffectManager.h"
#include "Table/Objects/Hopper.h"
#include "Tests/Support/ObjectTest.h"
#include "Tests/Support/Slots.h"

#include <vector>

using testing::ElementsAre;

namespace
{
class HopperTest : public ObjectTest
{
protected:
    /// The last bean listed is the first to be fired.
    void Load(const std::vector<EBeanType>& types)
    {
        m_hopper.Initialise();
        m_hopper.SetFirstBeanDrawLocation({400.0f, 80.0f, -2.0f});
        for (const EBeanType type : types)
            m_hopper.AddBeanToHopper(MakeBean(type), true);
        m_hopper.ResetBeans();
    }

    Hopper m_hopper;
};
} // namespace

TEST_F(HopperTest, EveryAttemptStartsWithTheTemplateWhateverHappenedInTheLast)
{
    Load({BEANTYPE_GREEN, BEANTYPE_BAD_SMALL, BEANTYPE_RED});
    m_hopper.SwapBean();
    m_hopper.PopBean()->SetBeanType(BEANTYPE_PINK);
    m_hopper.AddBeanToHopper(MakeBean(BEANTYPE_BLACK), false);
    m_hopper.AddBeanToHopper(MakeBean(BEANTYPE_ROCKET), false);
    Step(m_hopper);
    m_hopper.ShuffleDown();

    m_hopper.ResetBeans();
    Step(m_hopper, 10); // Nothing may still be moving or pulsing a bean that is gone.
    EXPECT_THAT(m_hopper.GetNextBean()->GetLocalPosition(), IsAt(400, 80));
    EXPECT_THAT(m_hopper.GetBeanAfterNext()->GetLocalPosition(), IsAt(81, 177));
    EXPECT_EQ(m_hopper.GetNextBean()->GetRadius(), 25.0f);
    EXPECT_EQ(m_hopper.GetBeanAfterNext()->GetRadius(), 20.0f);
    EXPECT_THAT(FireAll(m_hopper), ElementsAre(BEANTYPE_RED, BEANTYPE_BAD_SMALL, BEANTYPE_GREEN));
}

TEST_F(HopperTest, APlainBeanWaitsBehindTheOneInPlayAndASpecialOneGoesFirst)
{
    Load({BEANTYPE_GREEN, BEANTYPE_RED});
    Ball* inPlay = m_hopper.PopBean();
    m_hopper.AddBeanToHopper(MakeBean(BEANTYPE_PINK), false);
    m_hopper.AddBeanToHopper(MakeBean(BEANTYPE_ROCKET), false);
    EXPECT_EQ(m_hopper.GetBeansRemaining(), 3);

    // The red bean goes back to its place: behind the rocket, which jumped the queue, and ahead of
    // the pink one, which had joined behind it.
    m_hopper.ReactivateBean(*inPlay);
    EXPECT_THAT(FireAll(m_hopper), ElementsAre(BEANTYPE_ROCKET, BEANTYPE_RED, BEANTYPE_PINK, BEANTYPE_GREEN));
}

TEST_F(HopperTest, ARefusedBeanGoesToTheTail)
{
    Load({BEANTYPE_GREEN, BEANTYPE_RED, BEANTYPE_PINK, BEANTYPE_BLACK});
    m_hopper.PopBean()->SetActive(false);
    const Ball* refused = m_hopper.PopBean();
    // Moves the pink bean just popped, not the one that waits next. The black one was made
    // inactive and does not come back.
    m_hopper.PushFirstBeanToEnd();
    EXPECT_TRUE(refused->WillReactivate());
    EXPECT_THAT(FireAll(m_hopper), ElementsAre(BEANTYPE_RED, BEANTYPE_GREEN, BEANTYPE_PINK));
}

TEST_F(HopperTest, SwapsOnlyInAQueueOfThreeOrMoreCountingFiredBeans)
{
    Load({BEANTYPE_GREEN, BEANTYPE_RED});
    EXPECT_FALSE(m_hopper.SwapBean());

    m_hopper.Terminate();
    Load({BEANTYPE_GREEN, BEANTYPE_RED, BEANTYPE_PINK});
    m_hopper.PopBean();
    // The fired pink bean still counts, which makes three, so the two left may change places.
    EXPECT_TRUE(m_hopper.SwapBean());
    EXPECT_THAT(FireAll(m_hopper), ElementsAre(BEANTYPE_GREEN, BEANTYPE_RED));
}

TEST_F(HopperTest, BeansSlideAlongTheTubeInASecond)
{
    Load({BEANTYPE_GREEN, BEANTYPE_RED, BEANTYPE_PINK});
    m_hopper.PopBean()->SetActive(false);
    m_hopper.ShuffleDown();
    EXPECT_EQ(StepUntil(m_hopper, [&] { return !m_hopper.IsShuffling(); }), StepsIn(1000));
    EXPECT_THAT(m_hopper.GetNextBean()->GetLocalPosition(), IsAt(400, 80));
    EXPECT_THAT(m_hopper.GetBeanAfterNext()->GetLocalPosition(), IsAt(81, 177));

    // Moves the beans from places 0 and 1 to places 2 and 3, which lie 35 apart in the tube.
    m_hopper.ShuffleUp(2);
    Step(m_hopper, StepsIn(1000));
    EXPECT_THAT(m_hopper.GetNextBean()->GetLocalPosition(), IsAt(58, 240));
    EXPECT_THAT(m_hopper.GetBeanAfterNext()->GetLocalPosition(), IsAt(58, 275));
}

TEST_F(HopperTest, TheNextBeanReachesTheCannonEvenWithNoEffectToSpare)
{
    Load({BEANTYPE_GREEN, BEANTYPE_RED});
    // Keeps the effects taken for the rest of the test, so ShuffleDown has none to slide the bean
    // with and must put it in place at once.
    const BusyEffects busy;

    m_hopper.PopBean();
    m_hopper.ShuffleDown();
    EXPECT_THAT(m_hopper.GetNextBean()->GetLocalPosition(), IsAt(400, 80));
}

TEST_F(HopperTest, TheFirstBeanInTheTubePulsesAndTheOneOnTheCannonTurns)
{
    Load({BEANTYPE_GREEN, BEANTYPE_RED, BEANTYPE_PINK});
    Ball& head = *m_hopper.GetNextBean();
    Ball& coming = *m_hopper.GetBeanAfterNext();
    Step(m_hopper, 5);
    m_hopper.SetFirstBeanRotation(0.5f);
    EXPECT_EQ(GetSprite(head).GetHorizontalScale(), 1.0f);
    EXPECT_NE(GetSprite(coming).GetHorizontalScale(), 1.0f);
    // The bean is turned a quarter further than the angle given: 0.5 + 1.5708 = 2.0708.
    EXPECT_NEAR(head.GetRotation(), 2.0708f, 1e-4f);

    m_hopper.PopBean();
    m_hopper.SetFirstBeanRotation(0.5f);
    // Without a ShuffleDown the next bean is still in the tube, so the rotation does not reach it.
    EXPECT_EQ(coming.GetRotation(), 0.0f);
}

TEST_F(HopperTest, AShuffleKeepsEveryBeanAndDrawsTheBiasedColoursFirst)
{
    const std::vector types{BEANTYPE_GREEN, BEANTYPE_GREEN, BEANTYPE_ZIPPER, BEANTYPE_RED, BEANTYPE_RED, BEANTYPE_RED};
    Load(types);
    m_hopper.SetBiasedBean(BEANTYPE_RED);
    m_hopper.SetBiasedBean(BEANTYPE_ZIPPER);

    constexpr int kShuffles = 50;
    int redDrawnFirst = 0;
    for (int i = 0; i < kShuffles; ++i)
    {
        m_hopper.Randomise();
        m_hopper.ResetBeans();
        const std::vector fired = FireAll(m_hopper);
        ASSERT_THAT(fired, testing::UnorderedElementsAreArray(types));
        // The bean drawn first is the last to be fired, hence back(). The draw is random, so two
        // misses in fifty are allowed.
        redDrawnFirst += fired.back() == BEANTYPE_RED;
    }
    EXPECT_GE(redDrawnFirst, kShuffles - 2);
}

TEST_F(HopperTest, RecolouringRunsThroughAllTwelveColours)
{
    // Thirteen beans make twelve changes of colour, enough to wrap round once wherever the run
    // begins.
    Load(std::vector(13, BEANTYPE_RED));
    m_hopper.RandomiseAllColours();
    m_hopper.ResetBeans();
    const std::vector fired = FireAll(m_hopper);
    for (std::size_t i = 1; i < fired.size(); ++i)
        EXPECT_EQ(fired[i], (fired[i - 1] + 1) % kNumBeanColours);
}

TEST_F(HopperTest, AFullHopperRefusesAndAnEmptyOneDoesNothing)
{
    // The one too many is already turned away inside Load.
    Load(std::vector(Hopper::kMaxBeans + 1, BEANTYPE_RED));
    EXPECT_EQ(m_hopper.AddBeanToHopper(MakeBean(BEANTYPE_PINK), false), nullptr);
    EXPECT_EQ(m_hopper.GetBeansRemaining(), Hopper::kMaxBeans);

    m_hopper.Terminate();
    Load({});
    m_hopper.PushFirstBeanToEnd();
    m_hopper.ShuffleUp(1);
    m_hopper.SetFirstBeanRotation(1.0f);
    Step(m_hopper);
    EXPECT_FALSE(m_hopper.SwapBean());
    EXPECT_EQ(m_hopper.PopBean(), nullptr);
}
