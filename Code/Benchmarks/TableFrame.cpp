/*
 * Drives the real game through its menus to a table and times single frames while a bean is in
 * flight. When no bean is left the clock is paused, and BusyTable opens or retries a table if need
 * be and fires until one flies. The one BusyTable is static, so later calls of the benchmark carry
 * on with the same running game.
 */
#include "Benchmarks/Benchmarks.h"

#include "Console/WPAD.h"
#include "Game/StateMachine.h"
#include "Play/GameStateTable.h"
#include "Tools/Common/TemporaryFolder.h"
#include "Tools/Playtest/Navigator.h"

namespace
{
constexpr int kChargeFrames = 50;
constexpr int kMostShotsTried = 100;

class BusyTable
{
public:
    BusyTable()
    {
        Navigator::PrepareSave(m_saveFolder.GetPath(), Navigator::MakeOpenProfile());
        m_navigator.GoToMenu();
    }

    static bool IsBeanInFlight()
    {
        return Playtest::GetState() == GAMESTATE_TABLE &&
               StateMachine::GetInstance().GetGameState<GameStateTable>().GetCurrentTable().GetNumActiveBeans() > 0;
    }

    /// Fires the next bean, at a fresh table if need be.
    bool Launch()
    {
        for (int shot = 0; shot < kMostShotsTried && !IsBeanInFlight(); ++shot)
        {
            if (Navigator::GetPlayState() != GameContext::PLAYSTATE_PLAYING && !StartTable())
                return false;
            // Each shot moves the aim by 137, wrapping at 800: 137, 274, 411, 548, 685, then 22.
            // The two share no factor, so no aim repeats within 800 shots.
            m_game.Point(m_aim = (m_aim + 137) % 800, Spots::kMiddle.y);
            m_game.Hold(WPAD_A);
            m_game.Frames(kChargeFrames);
            m_game.Release(WPAD_A);
            m_game.Frames(1);
        }
        return IsBeanInFlight();
    }

    void RunFrame() { m_game.Frames(1); }

private:
    bool StartTable()
    {
        if (Playtest::GetState() == GAMESTATE_MENU)
            return m_navigator.OpenTable(GAMEMODE_LETTERS, THEME_PREHISTORIC, kTablesPerTheme - 1) &&
                   m_navigator.StartPlay();

        m_game.Frames(Navigator::kPatience);
        const Spots::Spot retry = Playtest::GetState() == GAMESTATE_FAILEDPOPUP ? Spots::kFailedRetry : Spots::kRetry;
        return m_navigator.Choose(retry, GAMESTATE_OBJECTIVES) && m_navigator.StartPlay();
    }

    // The order matters: the game is built with the folder's path and the navigator with the game,
    // and destruction runs the other way.
    TemporaryFolder m_saveFolder;
    Playtest m_game{{.saveFolder = m_saveFolder.GetPath()}};
    Navigator m_navigator{m_game};
    int m_aim = 0;
};
} // namespace

void TableFrame(benchmark::State& state)
{
    static BusyTable s_table;
    for ([[maybe_unused]] auto iteration : state)
    {
        if (!BusyTable::IsBeanInFlight())
        {
            state.PauseTiming();
            if (!s_table.Launch())
            {
                state.SkipWithError("no bean could be fired");
                return;
            }
            state.ResumeTiming();
        }
        s_table.RunFrame();
    }
}
