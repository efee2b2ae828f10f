/// Plays one table of the main game, for one player or for two in turn, each on a copy of their own.
#pragma once

#include "FrontEnd/Replies.h"
#include "Play/CannonControls.h"
#include "Play/GameStatePlay.h"
#include "Play/Medals.h"
#include "Play/TableReferee.h"
#include "Table/Objects/GameObjectHud.h"
#include "Table/Table.h"
#include "Table/TableCamera.h"

#include <array>

class GameStateTable final : public GameStatePlay
{
public:
    static constexpr EGameState kState = GAMESTATE_TABLE;

    GameStateTable();

    /// Builds both players' tables, before the state is entered. A file that is missing counts as empty.
    void LoadTableData(EGameMode mode, ETableTheme theme, int tableNumber);

    void Enter(StateContext& context) override;
    void Leave() override;
    void Update(StateContext& context) override;
    void Render(GFX::Renderer& renderer) override;
    void SetGameState(GameContext::EGameState state) override;

    const Table& GetTable(int player) const { return m_tables[player]; }
    const Table& GetCurrentTable() const { return *m_currentTable; }
    /// TABLERESULT_UNDECIDED until that player's turn is over.
    ETableResult GetResult(int player) const { return m_results[player]; }
    const TableCamera& GetCamera() const { return m_camera; }
    const GameObjectHud& GetHud() const { return m_hud; }

private:
    // GameStateTable.cpp: the turns.
    void UpdateFlyBy() override;
    void UpdatePlaying(const Controller& remote) override;
    void UpdateTable() override { m_currentTable->Update(m_gameContext); }
    void Resume() override;
    void ResetGame();
    void ResetLetters();
    void SetCurrentPlayer(int player);
    void StartFlyBy();
    void FinishTurn();
    void UnlockNextLevel(const TableGrade& grade);
    void StartNextPlayer();
    TablePlace GetPlace() const { return {m_currentTable->GetTheme(), m_currentTable->GetTableNumber()}; }
    TableGrade GetGrade(int player) const;
    void RenderTable(GFX::Renderer& renderer);
    void RenderHud(GFX::Renderer& renderer);

    // GameStateTableScreens.cpp: the screens before and after them.
    void UpdateIntro(EGameState popped) override;
    void UpdateResults(EGameState popped) override;
    void UpdateFailed() override;
    void ReviewObjectives() override;
    void ShowResults();
    void ShowTwoPlayerResults();
    void ShowFailure();
    void FollowTableResults(EResultsChoice choice);
    void FollowThemeResults(EResultsChoice choice);
    void LoadNextLevel();
    void SaveAndLeaveFor(EGameState loadTarget);

    EGameMode m_mode = GAMEMODE_NONE;
    GameObjectHud m_hud;
    std::array<Table, kMaxPlayers> m_tables;
    Table* m_currentTable = &m_tables[0];
    std::array<ETableResult, kMaxPlayers> m_results{TABLERESULT_UNDECIDED, TABLERESULT_UNDECIDED};

    TableCamera m_camera;
    CannonControls m_controls{m_camera};
    TableReferee m_referee;
};
