/*
 * Runs the bonus bar from filling, through the roulette, to the bonus it dispenses. Start fills
 * the bar, a full bar begins selecting, and the bonus is taken once the bar is ready. The outcome
 * is random, so many wins are gathered in a set and compared as a whole.
 */
#include "Table/Objects/GameObjectBonusBar.h"
#include "Tests/Support/ObjectTest.h"

#include <set>

namespace
{
class BonusBarTest : public ObjectTest
{
protected:
    BonusBarTest() { m_bar.Initialise(Vec3()); }

    EPickupType WinBonus()
    {
        m_bar.Start();
        StepUntil(m_bar, [&] { return m_bar.IsSelectingBonus(); });
        const int spinSteps = StepUntil(m_bar, [&] { return m_bar.IsReadyToDispense(); });
        // The one added is the step in which selecting began, already taken by the wait above. A
        // wait that runs out returns -1 and so fails the lower bound.
        EXPECT_THAT(spinSteps + 1, testing::AllOf(testing::Ge(StepsIn(1500)), testing::Le(StepsIn(3500))));
        return m_bar.DispenseBonus();
    }

    std::set<EPickupType> WinManyBonuses(bool resetEachTime)
    {
        std::set<EPickupType> bonuses;
        for (int i = 0; i < 40; ++i)
        {
            // The roulette is seeded with the second at which it starts, and nearby seconds land alike.
            m_context.Reset(Time(997000 * i), m_random);
            if (resetEachTime)
                m_bar.Reset();
            bonuses.insert(WinBonus());
        }
        return bonuses;
    }

    GameObjectBonusBar m_bar;
};
} // namespace

TEST_F(BonusBarTest, FillsIn9960MsAndEmptiesWhenStopped)
{
    m_bar.Start();
    // 9960 ms over 24 segments is 415 each, so one millisecond before the end the last is still
    // dark.
    Step(m_bar, 1, Time(9959));
    EXPECT_EQ(m_bar.GetNumSegmentsLit(), 23);
    EXPECT_FALSE(m_bar.IsBusy());

    Step(m_bar, 1, Time(1));
    EXPECT_EQ(m_bar.GetNumSegmentsLit(), 24);
    EXPECT_TRUE(m_bar.IsSelectingBonus());

    m_bar.Stop();
    // Longer than the longest spin of 3500 ms, so a roulette still running would have ended by now
    // and shown as ready.
    Step(m_bar, StepsIn(4000));
    EXPECT_EQ(m_bar.GetNumSegmentsLit(), 0);
    EXPECT_FALSE(m_bar.IsBusy() || m_bar.IsReadyToDispense());
}

TEST_F(BonusBarTest, AnInitialBonusFixesOnlyTheFirstRouletteOfEachAttempt)
{
    for (const EPickupType forced : {PICKUPTYPE_CATAPULTICBEAN, PICKUPTYPE_ROCKET, PICKUPTYPE_ZIPPER})
    {
        m_bar.SetInitialBonus(forced);
        EXPECT_THAT(WinManyBonuses(true), testing::ElementsAre(forced));
    }
    EXPECT_THAT(WinManyBonuses(false), testing::ElementsAre(PICKUPTYPE_CATAPULTICBEAN, PICKUPTYPE_ROCKET,
                                                            PICKUPTYPE_ZIPPER, PICKUPTYPE_AUTOCATCH));

    // Autocatch does not fix the roulette: four kinds turn up even with a reset before each win.
    m_bar.SetInitialBonus(PICKUPTYPE_AUTOCATCH);
    EXPECT_EQ(WinManyBonuses(true).size(), 4u);
}
