/*
 * Writes small minigame files to the test disc, loads them into a table and checks the parameters,
 * beans and launch schedule that result. The table is initialised before the file is read.
 * Launchers come from a separate objects text loaded afterwards, and the schedule refers to them
 * by index.
 */
#include "Table/Data/GameResourceLoader.h"
#include "Table/GameObjectTableMinigame.h"
#include "Tests/Support/ObjectTest.h"

#include <chrono>
#include <string>

namespace
{
class MinigameFileTest : public ObjectTest
{
protected:
    void Load(const std::string& parameters, const std::string& rest)
    {
        AddDiscText("MINIGAME.TXT", "[MINIGAME] [MINIGAME_PARAMETERS] " + parameters + " [/MINIGAME_PARAMETERS] " +
                                        rest + " [/MINIGAME]");
        m_table.Initialise();
        GameResourceLoader::GetInstance().LoadMinigameObjectsFile("MINIGAME.TXT", m_table);
    }

    // The trailing space keeps the words apart when several pieces are joined.
    static std::string Bean(const std::string& word)
    {
        return "[BEAN] BEANTYPE " + word + " POSITION [ 0 0 0 ] [/BEAN] ";
    }

    static std::string Launcher(const std::string& x)
    {
        return "[LAUNCHER] POSITION [ " + x +
               " 300 -1 ] ROTATIONRANGE 0 DEFAULTROTATION 0 MINSPEED 0 MAXSPEED 0 [/LAUNCHER] ";
    }

    GameObjectTableMinigame m_table;
};
} // namespace

TEST_F(MinigameFileTest, ReadsTheMedalsFromBronzeUpAndTheScheduleThatFiresTheBeans)
{
    // The stray word among the slots must be skipped. The bad bean becomes an object of the
    // minigame but is not counted among its beans.
    Load("INTERVAL 0.5 SUCTIONHOLE_DELAYBETWEENHOLES 7 SUCTIONHOLE_OPENDURATION 8 BRONZE 10 SILVER 20 GOLD 30",
         "[LAUNCHERSLOTS] stray [SLOT] DELAY 200 LAUNCHER 1 [/SLOT] [/LAUNCHERSLOTS] " + Bean("RED") +
             Bean("BADLARGE"));
    const MinigameParameters& parameters = m_table.GetMinigameParameters();
    EXPECT_EQ(std::tuple(parameters.launchInterval, parameters.bronze, parameters.silver, parameters.gold),
              std::tuple(0.5f, 10, 20, 30));
    ASSERT_EQ(m_table.GetMinigameObjects().size(), 2u);
    EXPECT_EQ(m_table.GetNumMiniGameBeans(), 1);

    // The schedule counts launchers from zero, so its LAUNCHER 1 is the second one here, at x 500.
    GameResourceLoader::GetInstance().LoadObjectsFile(ToBytes("[GAMEOBJECTS] " + Launcher("300") + Launcher("500")),
                                                      m_table);
    m_table.ResetTable();
    m_context.SetGameState(GameContext::PLAYSTATE_PLAYING);
    const GameObject& first = *m_table.GetMinigameObjects().front().object;
    for (const bool launched : {false, true})
    {
        // The slot's delay of 200 ms lies between the two checks, at 150 and 300 ms.
        m_host.Sleep(std::chrono::milliseconds(150));
        Step(m_table);
        EXPECT_EQ(first.IsActive(), launched);
    }
    EXPECT_THAT(first.GetLocalPosition(), IsAt(500, 300));
}

TEST_F(MinigameFileTest, MedalsAndScheduleMayBeLeftOut)
{
    Load("INTERVAL 2", Bean("RED"));
    EXPECT_EQ(m_table.GetMinigameParameters().gold, 0);
    EXPECT_EQ(m_table.GetNumMiniGameBeans(), 1);
}

TEST_F(MinigameFileTest, AMissingFileGivesAnEmptyMinigame)
{
    m_table.Initialise();
    GameResourceLoader::GetInstance().LoadMinigameObjectsFile("GONE.TXT", m_table);
    EXPECT_TRUE(m_table.GetMinigameObjects().empty());
    // The interval must stay above zero even though nothing was read.
    EXPECT_GT(m_table.GetMinigameParameters().launchInterval, 0.0f);
}
