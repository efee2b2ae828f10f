/*
 * Checks what the table does with the objects on it: capacity, ownership, updates, cup rules, the
 * clock and rebound factors. The fixture initialises one table per test, and objects reach it
 * either by AddGameObject, which takes ownership, or by PlaceGameObject, which leaves the object
 * with the caller. Time moves only when a test steps the table, and each step is worth 15 ms.
 */
#include "Game/GameManager.h"
#include "Table/GameObjectTableBase.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectPeg.h"
#include "Tests/Support/ObjectTest.h"

namespace
{
// Makes PlaceGameObject public so that the tests can call it directly.
class OpenTable : public GameObjectTableBase
{
public:
    using GameObjectTableBase::PlaceGameObject;
};

class TableBaseTest : public ObjectTest
{
protected:
    TableBaseTest() { m_table.Initialise(); }

    GameObjectCupHolder& AddCup(ECupHolderBeanType colour)
    {
        auto cup = std::make_unique<GameObjectCupHolder>();
        // The 5 is not the number of beans needed: an arcade cup made here is full after one.
        cup->Initialise(colour, 5);
        return *m_table.AddGameObject(std::move(cup))->As<GameObjectCupHolder>();
    }

    OpenTable m_table;
};
} // namespace

TEST_F(TableBaseTest, KeepsTheLastPlaceForItsOwnObjectAndDoesNotDestroyThat)
{
    // One more object is offered than the table keeps for added objects, so the last is turned
    // away and the count stops at kMaxObjects - 1.
    for (int i = 0; i < GameObjectTableBase::kMaxObjects; ++i)
        m_table.AddGameObject(std::make_unique<GameObjectPeg>());
    EXPECT_EQ(m_table.GetNumGameObjects(), GameObjectTableBase::kMaxObjects - 1);

    const auto own = MakeBean(BEANTYPE_RED);
    const auto tooMany = MakeBean(BEANTYPE_RED);
    EXPECT_TRUE(m_table.PlaceGameObject(*own));
    EXPECT_FALSE(m_table.PlaceGameObject(*tooMany));
    // A refused object must not be left attached to the table's frame.
    EXPECT_EQ(tooMany->GetFrame().GetParent(), nullptr);

    // The effect is tied to the frame of an object that Terminate destroys, so the effects step
    // afterwards must not reach for that frame.
    m_table.PlaySpotEffect(&m_table.GetGameObject(0).GetFrame(), SPOTEFFECT_BUZZ, 0.0f, Vec3(), COLOUR_WHITE);
    m_table.Terminate();
    StepEffects(1);
    EXPECT_EQ(m_table.GetNumGameObjects(), 0);
    // Reading own after Terminate shows that the table ended the object's use without deleting it.
    EXPECT_FALSE(own->IsInitialised());
}

TEST_F(TableBaseTest, UpdatesOnlyTheActiveObjectsThatAreStillOnIt)
{
    GameObject& running = *m_table.AddGameObject(MakeBean(BEANTYPE_RED));
    GameObject& inactive = *m_table.AddGameObject(MakeBean(BEANTYPE_RED));
    GameObject& removed = *m_table.AddGameObject(MakeBean(BEANTYPE_RED));
    inactive.SetActive(false);
    m_table.RemoveGameObject(removed);
    // Removing the same object again changes nothing: the count goes from 3 to 2, not to 1. The
    // object is read below, so removal must not delete it at once.
    m_table.RemoveGameObject(removed);

    Step(m_table);
    EXPECT_EQ(m_table.GetNumGameObjects(), 2);
    EXPECT_NE(running.GetRotation(), 0.0f);
    EXPECT_EQ(inactive.GetRotation(), 0.0f);
    EXPECT_EQ(removed.GetRotation(), 0.0f);
}

TEST_F(TableBaseTest, AGrandMastersCupNeedsThreeBeansAndAnyOtherOne)
{
    for (const auto& [mode, needed] : {std::pair{GAMEMODE_ARCADE, 1}, {GAMEMODE_GRANDMASTER, 3}})
    {
        // The mode is set before the cup is built. In grand master mode the first and second beans
        // leave the cup unfilled and the third fills it.
        GameManager::GetInstance().SetTable(mode, THEME_SPACE, 0);
        GameObjectCupHolder& cup = AddCup(CUPBEANTYPE_RED);
        for (int bean = 1; bean <= needed; ++bean)
        {
            cup.AddBean(BEANTYPE_RED);
            EXPECT_EQ(cup.GetState() == CUPHOLDERSTATE_FULL, bean == needed);
        }
    }
}

TEST_F(TableBaseTest, OneColouredCupSpoilsATableOfRainbowCups)
{
    AddCup(CUPBEANTYPE_RAINBOW);
    EXPECT_TRUE(m_table.HasOnlyRainbowCups());
    AddCup(CUPBEANTYPE_PURPLE);
    EXPECT_FALSE(m_table.HasOnlyRainbowCups());
}

TEST_F(TableBaseTest, TheClockRunsOnlyInPlayAndUntilItIsStopped)
{
    m_context.SetGameState(GameContext::PLAYSTATE_321GO);
    Step(m_table);
    m_context.SetGameState(GameContext::PLAYSTATE_PLAYING);
    Step(m_table, 2);
    m_table.StopTheClock(true);
    Step(m_table);
    // Four steps were made, but only the two in play before the stop count: 2 x 15 = 30 ms.
    EXPECT_EQ(m_table.GetTimeElapsed(), Time(30));

    m_table.ResetTable();
    Step(m_table);
    // ResetTable sets the time back to zero and also lifts the stop, so one step gives 15 ms.
    EXPECT_EQ(m_table.GetTimeElapsed(), Time(15));
}

TEST_F(TableBaseTest, BumpersHalveABeansSpeedAndWallsKeepIt)
{
    for (const CollidableObject* bumper : m_table.GetBumperGroup().GetCollidables())
        EXPECT_EQ(m_table.GetRestitutionFactor(bumper), 0.5f);
    for (const CollidableObject* wall : m_table.GetWallGroup().GetCollidables())
        EXPECT_EQ(m_table.GetRestitutionFactor(wall), 1.0f);
}
