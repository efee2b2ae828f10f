/*
 * Checks the camera's height during the preview, the fly-by, following a bean and gliding home.
 * The camera reads the console's clock, so tests let console time pass and then update it once,
 * which gives one height per sample. Its view stays between 300 and 900, whatever the height of
 * the cup or bean. The table passes requests to the camera and sees from its own request state
 * when a return is over.
 */
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Table.h"
#include "Table/TableCamera.h"
#include "Tests/Support/ObjectTest.h"

#include <chrono>
#include <vector>

using testing::ElementsAre;
using enum TableCamera::EState;

namespace
{
class TableCameraTest : public ObjectTest
{
protected:
    TableCameraTest()
    {
        m_table.Initialise();
        m_camera.SetTable(&m_table);
        m_camera.SetHeight(300.0f);
    }

    GameObjectCupHolder& AddCup(float height)
    {
        auto cup = std::make_unique<GameObjectCupHolder>();
        cup->Initialise(CUPBEANTYPE_RED, 1);
        cup->SetLocalPosition(200.0f, height, -1.0f);
        return *m_table.AddGameObject(std::move(cup))->As<GameObjectCupHolder>();
    }

    /// The camera's height after that much more of the console's time.
    float HeightAfter(int milliseconds)
    {
        m_host.Sleep(std::chrono::milliseconds(milliseconds));
        m_camera.Update();
        // Rounded so that eased heights can be compared exactly with whole numbers.
        return std::round(m_camera.GetHeight());
    }

    /// The height after every half second, until the glide is over.
    std::vector<float> WatchGlide()
    {
        std::vector<float> heights;
        // The loop ends when the camera leaves the MOVETO state, so the last sample is the one in
        // which the glide finished.
        while (m_camera.GetCameraState() == CAMSTATE_MOVETO)
            heights.push_back(HeightAfter(500));
        return heights;
    }

    Table m_table;
    TableCamera m_camera;
};
} // namespace

TEST_F(TableCameraTest, ThePreviewStopsAtEachOpenCupFromTheBottomUpAndComesHome)
{
    AddCup(700.0f);
    AddCup(500.0f).SetState(CUPHOLDERSTATE_FULL);
    AddCup(1000.0f);
    AddCup(100.0f);
    m_camera.SetCameraState(CAMSTATE_TABLEPREVIEW);
    // The full cup at 500 gets no stop, and 700 comes before 900 although the cups were added out
    // of order. The way home from 900 takes two seconds and is eased: 88 down, then 212, 212 and
    // 88.
    EXPECT_THAT(WatchGlide(), ElementsAre(300, 300, 700, 700, 800, 900, 900, 900, 812, 600, 388, 300, 300, 300));
}

TEST_F(TableCameraTest, APreviewOfTooManyCupsDropsStopsButNotTheWayHome)
{
    for (int i = 0; i < 40; ++i)
        AddCup(400.0f + static_cast<float>(i));
    m_camera.SetHeight(600.0f);
    m_camera.SetCameraState(CAMSTATE_TABLEPREVIEW);

    const std::vector heights = WatchGlide();
    EXPECT_EQ(heights.front(), 300.0f);
    // The stops at 400 to 412 are kept and those from 413 up are dropped. The top at 900 and the
    // return to 300 are still there, though no cup stands at either height.
    EXPECT_THAT(heights, testing::IsSupersetOf({412, 412, 900}));
    EXPECT_THAT(heights, testing::Not(testing::Contains(413)));
    EXPECT_EQ(heights.back(), 300.0f);
}

TEST_F(TableCameraTest, TheFlyByLapsUpAndDownWithARestAtEachEnd)
{
    m_camera.SetCameraState(CAMSTATE_FLYBY);
    // A lap is seven seconds: three up, one at rest, two down and one at rest. The second lap must
    // repeat the same heights.
    for (int lap = 0; lap < 2; ++lap)
        for (const float height : {450, 750, 900, 900, 600, 300, 300})
            EXPECT_EQ(HeightAfter(1000), height);
}

TEST_F(TableCameraTest, FollowsTheBeanAndHoldsBackTheNextShotUntilItIsHome)
{
    m_table.GetHopper().Initialise();
    m_table.GetHopper().AddBeanToHopper(MakeBean(BEANTYPE_RED), true);
    m_table.SetGameObject(THEME_SPACE, 0);
    m_table.ResetTable();
    m_table.GetCannon().SetPower(1.0f, false);
    // The bean has to be launched before GetActiveBean(0) can be used below.
    ASSERT_TRUE(m_table.LaunchBall());

    m_camera.SetCameraState(CAMSTATE_INGAME);
    for (const auto& [bean, view] : {std::pair{100.0f, 300.0f}, {1100.0f, 900.0f}, {600.0f, 600.0f}})
    {
        m_table.GetActiveBean(0).SetLocalPosition(100.0f, bean, -1.0f);
        EXPECT_EQ(HeightAfter(15), view);
    }

    m_table.ResetTable();
    m_table.SetCameraState(Table::CAMERAREQUEST_RETURN);
    // The first update only starts the glide, so the height is still 600. The glide then takes 500
    // ms, with 450 at its middle.
    EXPECT_EQ(HeightAfter(15), 600.0f);
    EXPECT_EQ(HeightAfter(250), 450.0f);
    // The request stays set during the glide and is cleared only by the update that arrives.
    EXPECT_EQ(m_table.GetCameraState(), Table::CAMERAREQUEST_RETURN);
    EXPECT_EQ(HeightAfter(250), 300.0f);
    EXPECT_EQ(m_table.GetCameraState(), Table::CAMERAREQUEST_NONE);
}

TEST_F(TableCameraTest, AGlideOfNoLengthEndsInTheFirstStep)
{
    m_camera.GlideHome(0.0f);
    // The camera is already at 300. A height worked out as NaN would fail here, because NaN equals
    // nothing.
    EXPECT_EQ(HeightAfter(15), 300.0f);
    EXPECT_EQ(m_camera.GetCameraState(), CAMSTATE_NONE);
}
