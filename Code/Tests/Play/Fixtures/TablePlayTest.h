/// A table in play. The cannon points straight up, so what stands above it at x 400 is hit by a shot.
#pragma once

#include "Tests/Play/Fixtures/PlayTest.h"

class TablePlayTest : public PlayTest
{
protected:
    /// Puts a table with four red beans on the disc, loads it, and waits at the briefing.
    void Open(EGameMode mode, const std::string& settings, const std::string& objects,
              TablePlace place = {THEME_SPACE, 1});
    /// From the briefing to the first moment of play.
    void Begin();
    /// From the fly-by to the first moment of play.
    void BeginTurn();

    /// Waits until the table is ready, then fires with the least power.
    void Shoot();
    /// Fires a bean that falls beside the cannon, and waits until it is lost.
    void WasteBean();
    /// Wastes what beans are left.
    void EmptyHopper();

    const GameStateTable& GetPlay() { return Get<GameStateTable>(); }
    const Table& GetTable() { return GetPlay().GetCurrentTable(); }
    GameContext::EGameState GetPlayState() { return GetPlay().GetGameContext().GetGameState(); }
    int GetPoints(int player = 0) { return m_manager.GetTableScore(player).GetPoints(); }

private:
    void WaitUntilReady();
};
