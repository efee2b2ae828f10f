/// The grid from which a table is chosen: a column for each theme, a row for each of its tables.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndMedalIcon.h"
#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"

#include <array>

class GameStateMenuChallenge : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_MENUCHALLENGE;

    /// The mode whose tables the next visit shows.
    void SetGameMode(EGameMode mode) { m_mode = mode; }

private:
    static constexpr int kNumCells = kNumThemes * kTablesPerTheme;
    /// The back button follows the cells in the menu, and lies below them as a row of its own.
    static constexpr int kBackIndex = kNumCells;
    static constexpr int kBackRow = kTablesPerTheme;

    void OnEnter() override;
    void OnFadedUp() override;
    void UpdatePointer(StateContext& context) override;
    void UpdateButtons(StateContext& context, const Controller& pad) override;
    void Select(StateContext& context) override;
    void OnFadedDown(StateContext& context) override;

    void ShowHighlightFrame();
    void ShowGrid();
    void ShowMinigames();
    void ShowLabels();

    void Move(int columns, int rows);
    /// Takes the chosen cell from the menu's highlight, and frames it.
    void HighlightIcon();
    void LeaveTo(EGameState next);

    EGameMode m_mode = GAMEMODE_ARCADE;
    int m_column = 0;
    int m_row = 0;

    FrontEndMenuSelectableIconArray m_highlightFrame;
    AnimPulse m_highlightPulse;
    float m_highlightAlpha = 1.0f;

    FrontEndMenuGroup m_grid;
    std::array<FrontEndMedalIcon, kNumCells> m_cells;
    FrontEndMenuBeanButton m_back;

    FrontEndPanel m_minigamePanel;
    std::array<FrontEndMenuSelectableIconArray, kNumThemes> m_minigameIcons;
    std::array<FrontEndMenuSelectableText, kTablesPerTheme> m_rowLabels;
    FrontEndMenuSelectableText m_themeLabel;
};
