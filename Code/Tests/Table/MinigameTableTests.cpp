/*
 * Tests the minigame table, where cannons let beans out on a timetable and a stab grabs those
 * within reach of a point. Load puts a new minigame in place of the last; LineUp also stands the
 * beans in a row, so that a stab has known distances to work with. Beans stay in during the
 * countdown, so the fixture starts out in the playing state.
 */
#include "Engine/Animation/AnimationSystem.h"
#include "Table/Data/GameResourceLoader.h"
#include "Table/GameObjectTableMinigame.h"
#include "Tests/Support/Slots.h"
#include "Tests/Table/Fixtures/TableTest.h"

using namespace TableText;
using testing::ElementsAre;

namespace
{
class MinigameTable : public ObjectTest
{
protected:
    MinigameTable() { m_context.SetGameState(GameContext::PLAYSTATE_PLAYING); }

    void Load(const std::string& settings, const std::vector<std::string>& beans,
              const std::string& objects = Launcher(400, 300, 0))
    {
        m_table.Terminate();
        m_table.Initialise();
        GameResourceLoader::GetInstance().LoadMinigameObjects(ToBytes(Minigame(settings, beans)), m_table);
        GameResourceLoader::GetInstance().LoadObjectsFile(ToBytes(Object("GAMEOBJECTS", objects)), m_table);
        m_table.SetGameObject(THEME_SPACE);
    }

    /// Launches the beans, which then stand still in a row at these places.
    void LineUp(const std::vector<std::string>& beans, const std::vector<float>& xs)
    {
        // At 0.001 s apart the beans are soon out, and a cannon of speed 0 leaves them standing.
        // Those without a place in `xs` stay at the cannon, (400, 300).
        Load("INTERVAL 0.001", beans);
        Step(m_table);
        for (std::size_t i = 0; i < xs.size(); ++i)
            GetBean(i).SetLocalPosition(xs[i], 300.0f, -5.0f);
        TakeSounds();
    }

    Ball& GetBean(std::size_t index) { return *m_table.GetMinigameObjects()[index].object->As<Ball>(); }
    int StepUntilDone()
    {
        return StepUntil(m_table, [this] { return m_table.GetAllBeansDone(); });
    }

    GameObjectTableMinigame m_table;
};

TEST_F(MinigameTable, WithoutSlotsABeanLeavesAtEachMultipleOfTheIntervalButOnlyInPlay)
{
    Load("INTERVAL 0.25", std::vector<std::string>(50, "RED"));
    m_context.SetGameState(GameContext::PLAYSTATE_321GO);
    Step(m_table, StepsIn(3000));
    EXPECT_EQ(m_table.GetNumBeansStillToBeLaunched(), 50);

    m_context.SetGameState(GameContext::PLAYSTATE_PLAYING);
    // 9000 ms at 250 ms each let out 36 beans, so the countdown added nothing. The single step of
    // 750 ms must then release all three that fall due in it.
    Step(m_table, StepsIn(9000));
    EXPECT_EQ(m_table.GetNumBeansStillToBeLaunched(), 50 - 36);
    Step(m_table, 1, Time(750));
    EXPECT_EQ(m_table.GetNumBeansStillToBeLaunched(), 50 - 39);
}

TEST_F(MinigameTable, SlotsRepeatAndOneWithoutItsCannonBorrowsAnother)
{
    Load("INTERVAL 1", {"RED", "RED", "RED"}, Launcher(300, 300, 0) + Launcher(500, 300, 0));
    m_table.AddLauncherSlot({Time(100), 1});
    m_table.AddLauncherSlot({Time(300), -7});
    const auto wait = [&](int milliseconds) {
        m_host.Sleep(std::chrono::milliseconds(milliseconds));
        Step(m_table);
        return m_table.GetNumBeansStillToBeLaunched();
    };

    // The waits add up to 90, 110, 310, 420 and 530 ms. A slot's time counts from the slot before,
    // so the 300 ms slot is not yet due at 310 but is at 420; then the list starts again with its
    // 100 ms.
    EXPECT_THAT((std::vector{wait(90), wait(20), wait(200), wait(110), wait(110)}), ElementsAre(3, 2, 2, 1, 0));
    EXPECT_THAT(GetBean(0).GetLocalPosition(), IsAt(500.0f, 300.0f));
    EXPECT_TRUE(GetBean(1).IsActive());
    EXPECT_THAT(GetBean(2).GetLocalPosition(), IsAt(500.0f, 300.0f));
    EXPECT_EQ(m_host.GetReports().back().find("A launcher slot"), 0u);
}

TEST_F(MinigameTable, TheRingLetsABeanInAndKeepsItUntilItsTimeIsUp)
{
    for (const auto& [word, life] : {std::pair{"RED", 5000}, {"BADSMALL", 7000}})
    {
        Load("INTERVAL 0.001", {word}, Launcher(5, 300, 400));
        float furthest = 0.0f;
        const int steps = StepUntil(m_table, [&] {
            furthest = std::max(furthest, GetBean(0).GetLocalPosition().x());
            return m_table.GetAllBeansDone();
        });
        EXPECT_EQ(steps, StepsIn(life) + 1);
        EXPECT_NEAR(furthest, 735.0f, 10.0f);
    }

    Load("INTERVAL 0.001", {"RED"}, Launcher(700, 590, 400));
    EXPECT_LT(StepUntilDone(), StepsIn(400)) << "a bean that misses the ring leaves the screen";
}

TEST_F(MinigameTable, AStabTakesAllThatItTouchesAndBadBeansTakeOneBack)
{
    LineUp({"BADSMALL", "RED", "RED", "RED", "BADSMALL"}, {200.0f, 360.0f, 440.0f, 451.0f, 600.0f});
    EXPECT_TRUE(m_table.StabAtTable(200.0f, 300.0f));
    EXPECT_EQ(m_table.GetNumBeansGrabbed(), 0);
    // The beans at 360 and 440 are 40 away and are taken; the one at 451 is 51 away and is left,
    // so the next stab here hits nothing.
    EXPECT_TRUE(m_table.StabAtTable(400.0f, 300.0f));
    EXPECT_EQ(m_table.GetNumBeansGrabbed(), 2);
    EXPECT_FALSE(m_table.StabAtTable(400.0f, 300.0f));
    EXPECT_TRUE(m_table.StabAtTable(600.0f, 300.0f));
    EXPECT_EQ(m_table.GetNumBeansGrabbed(), 1);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_BAD_BEAN_STABBED, SOUND_BEAN_GRABBED, SOUND_BEAN_GRABBED, SOUND_SWISH,
                                          SOUND_BAD_BEAN_STABBED));
}

TEST_F(MinigameTable, BeansStabbedInTheirLastSecondsLeaveAnimationsForTheResultsScreen)
{
    // No places are given, so all the beans lie at the cannon within reach of one stab. A red bean
    // lasts 5000 ms, which puts the stab in its last second.
    LineUp(std::vector<std::string>(AnimationSystem::kMaxAnims, "RED"), {});
    Step(m_table, StepsIn(4000));
    m_table.StabAtTable(400.0f, 300.0f);
    ASSERT_EQ(m_table.GetNumBeansGrabbed(), AnimationSystem::kMaxAnims);
    EXPECT_EQ(CountRunningAnimations(), 0);
}

TEST_F(MinigameTable, ALargeBadBeanSpoilsItsNeighboursUntilTheNextAttempt)
{
    LineUp({"RED", "BADLARGE", "RED", "RED"}, {320.0f, 400.0f, 520.0f, 200.0f});
    m_table.StabAtTable(400.0f, 300.0f);
    // The bean 80 away turns bad; those 120 and 200 away stay red and are the 2 still counted.
    EXPECT_EQ(GetBean(0).GetBeanType(), BEANTYPE_BAD_SMALL);
    EXPECT_EQ(m_table.GetNumMiniGameBeans(), 2);

    m_table.RandomiseAllBeans();
    m_table.ResetTable();
    EXPECT_EQ(m_table.GetNumBeansStillToBeLaunched(), 3);
    EXPECT_EQ(GetBean(1).GetBeanType(), BEANTYPE_BAD_LARGE);
    // Colours run on from the last bean to the first, passing over the bad one: if bean 3 gets
    // colour 0, bean 2 has 1 and bean 0 has 2.
    EXPECT_EQ(GetBean(2).GetBeanType(), (GetBean(3).GetBeanType() + 1) % kNumBeanColours);
    EXPECT_EQ(GetBean(0).GetBeanType(), (GetBean(3).GetBeanType() + 2) % kNumBeanColours);
}

TEST_F(MinigameTable, FaultyOrOverfullFilesStillGiveAMinigameThatEnds)
{
    std::string crowd = Launcher(400, 300, 100);
    for (int i = 0; i < Table::kMaxObjects; ++i)
        crowd += Peg("GOLD", i, 0);

    Load("INTERVAL 0.01", std::vector<std::string>(160, "RED"), crowd);
    EXPECT_EQ(m_table.GetNumMiniGameBeansAtStart(), 150);
    EXPECT_GT(StepUntilDone(), StepsIn(5000));

    // Two red beans let out together would be gone after about 5000 ms, so more than 6000 shows
    // that an interval of 0 still keeps them apart.
    Load("INTERVAL 0", {"RED", "RED"});
    EXPECT_GT(StepUntilDone(), StepsIn(6000));

    Load("INTERVAL 1", {"RED", "RED"}, "");
    EXPECT_GT(StepUntilDone(), 0);
    EXPECT_EQ(m_table.GetNumBeansStillToBeLaunched(), 0);
}
} // namespace
