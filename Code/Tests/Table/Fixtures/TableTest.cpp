/*
 * Builds a table from text, fires beans from its cannon and sets them down beside objects, so that
 * a hit takes one step. Load has to come first; DropOn goes through Throw to GetBean, which rests
 * the table and launches a bean if none is in play.
 */
#include "Tests/Table/Fixtures/TableTest.h"

#include "Table/Data/GameResourceLoader.h"

TableTest::TableTest()
{
    GameManager::GetInstance().SetTable(GAMEMODE_ARCADE, THEME_SPACE, 0);
    m_context.SetGameState(GameContext::PLAYSTATE_PLAYING);
    m_hud.Initialise(HUDTYPE_FULL);
}

void TableTest::Load(const std::string& objects, const std::vector<std::string>& beans)
{
    m_table.Terminate();
    m_table.Initialise();
    GameResourceLoader& loader = GameResourceLoader::GetInstance();
    loader.LoadTableParamsFile(ToBytes(TableText::Parameters("BEANCOUNT 1 DEFAULTBONUS 2", beans)), m_table,
                               GAMEMODE_ARCADE);
    loader.LoadObjectsFile(ToBytes(TableText::Object("GAMEOBJECTS", objects)), m_table);
    m_table.SetGameObject(THEME_SPACE, 0);
    m_table.SetHud(&m_hud);
    m_hopper.SetFirstBeanDrawLocation(m_table.GetCannon().GetLocalPosition());
    m_table.ResetTable();
}

void TableTest::Rest()
{
    const auto isAtRest = [this] {
        return m_table.GetNumActiveBeans() == 0 && m_table.GetCameraState() != Table::CAMERAREQUEST_WATCH &&
               !m_table.HasMoveEffectPlaying() && !m_hopper.HasEffectsPlaying() && !m_table.IsMixerMixing() &&
               m_table.GetCannon().CanFire();
    };
    // A failed ASSERT leaves only this method, so the caller goes on with a table that is not at
    // rest.
    ASSERT_GE(StepUntil(m_table, isAtRest), 0);
    m_table.SetCameraState(Table::CAMERAREQUEST_NONE);
}

bool TableTest::TryLaunch()
{
    m_table.GetCannon().SetPower(0.2f, false);
    const bool launched = m_table.LaunchBall();
    m_table.GetCannon().SetPower(0.0f, false);
    return launched;
}

Ball& TableTest::GetBean()
{
    if (m_table.GetNumActiveBeans() == 0)
    {
        Rest();
        EXPECT_TRUE(TryLaunch());
    }
    return m_table.GetActiveBean(0);
}

Ball& TableTest::Throw(float x, float y, const Vec3& direction, float speed)
{
    Ball& bean = GetBean();
    bean.SetLocalPosition(x, y, -1.0f);
    bean.SetDirection(direction);
    bean.SetSpeed(speed);
    // Emptied after GetBean, as a launch may have played sounds.
    TakeSounds();
    Run();
    return bean;
}

Ball& TableTest::DropOn(int index, float speed)
{
    // Over an object at (400, 700) the bean starts at (400, 724), close enough to touch it within
    // the one step that Throw runs.
    const Vec3 position = m_table.GetGameObject(index).GetLocalPosition();
    return Throw(position.x(), position.y() + 24.0f, kDownwards, speed);
}
