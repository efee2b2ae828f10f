/// Plays a theme's minigame, for one player or for two in turn: beans fly about, and are grabbed by stabbing at them.
#pragma once

#include "Play/GameStatePlay.h"
#include "Table/GameObjectTableMinigame.h"

#include <array>

class GameStateMinigame final : public GameStatePlay
{
public:
    static constexpr EGameState kState = GAMESTATE_MINIGAME;

    GameStateMinigame();

    /// Builds both players' tables, before the state is entered. A file that is missing counts as empty.
    void LoadMinigameData(ETableTheme theme);

    void Enter(StateContext& context) override;
    void Leave() override;
    void Render(GFX::Renderer& renderer) override;
    void SetGameState(GameContext::EGameState state) override;

    const GameObjectTableMinigame& GetTable(int player) const { return m_tables[player]; }
    const GameObjectTableMinigame& GetCurrentTable() const { return *m_currentTable; }
    /// Where a stab would land.
    const Cursor& GetCursor() const { return m_cursor; }

private:
    void UpdateIntro(EGameState popped) override;
    void UpdateFlyBy() override;
    void UpdatePlaying(const Controller& remote) override;
    void UpdateResults(EGameState popped) override;
    void UpdateTable() override { m_currentTable->Update(m_gameContext); }
    void Restart() override;
    void ReviewObjectives() override;

    void ResetMinigame();
    void SetCurrentPlayer(int player);
    void UpdateStab(const Controller& remote);
    void SetupText();
    void UpdateCounters();

    void ShowResults();
    void ShowTwoPlayerResults();
    void FollowResults();
    void FollowTwoPlayerResults();

    std::array<GameObjectTableMinigame, kMaxPlayers> m_tables;
    GameObjectTableMinigame* m_currentTable = &m_tables[0];

    /// What is left of the current stab.
    Time m_stabTime;
    /// The wait between the last bean and the results.
    Time m_endDelay;
    GuiWTextItem m_scoreText;
    GuiWTextItem m_launchText;
};
