/*
 * Shows the tables as a grid, lets the player move over it with the pointer or the buttons, and
 * starts the chosen table unless it is locked. m_column and m_row hold the choice. Move works out
 * a new cell and highlights it; HighlightIcon reads the highlight back into the two fields and
 * places the frame, so pointer and buttons share one path. Select only decides where to go, and
 * OnFadedDown hands the table over when the fade has ended.
 */
#include "FrontEnd/Menus/GameStateMenuChallenge.h"

#include "Engine/Animation/AnimationSystem.h"
#include "FrontEnd/Menus/GameStateModeMenu.h"
#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/ScreenTexts.h"
#include "Game/GameManager.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

namespace
{
constexpr Vec3 kGridPosition{230, 397, -2};
constexpr Vec3 kFirstCell{59, -13, 0};
constexpr float kColumnPitch = 55.0f;
constexpr float kRowPitch = 48.0f;
constexpr MenuAnimations kAnimations{{-10.0f, 100, 1}, {800.0f, 100, 1}, kGentlePulse};

constexpr PanelLayout kMinigamePanel{"PROGRESSIONMINIGAME", 2, 1, {225, 167, -1}};
// Lines up with the grid's first column: 289 is the grid's 230 plus the first cell's 59. Both use
// kColumnPitch from there on.
constexpr Vec3 kFirstMinigame{289, 135, -2};

constexpr Vec3 kThemeLabel{73, 436, -2};
constexpr Vec3 kFirstRowLabel{73, 383, -2};
constexpr float kRowLabelPitch = 47.0f;

constexpr Time kHighlightPeriod{2000};
constexpr MenuPulse kHighlightPulse{0.6f, 1.0f};

/// Where a cell rests in the grid.
Vec3 GetCellPosition(int column, int row)
{
    // Rows run down the screen, hence the minus. Column 2, row 1 gives x = 59 + 110 = 169 and y =
    // -13 - 48 = -61, relative to the grid.
    return kFirstCell + Vec3{kColumnPitch * column, -kRowPitch * row, 0};
}

ETableLockState GetLockState(EGameMode mode, int column, int row)
{
    const ProgressionManager& profile = GameManager::GetInstance().GetProgressionManager();
    return profile.GetTableLockState(mode, static_cast<ETableTheme>(column), row);
}
} // namespace

void GameStateMenuChallenge::OnEnter()
{
    ShowBackdrop("PROGRESSION");
    // Comes before the grid so that the frame is drawn behind the cells.
    ShowHighlightFrame();
    ShowGrid();
    if (m_mode == GAMEMODE_ARCADE)
        ShowMinigames();
    ShowLabels();
    ShowHeader(m_mode == GAMEMODE_CHALLENGE3 ? TEXT_THEME : GetModeName(m_mode));
    SetBackIndex(kBackIndex);

    StartMenuMusic();
    GameManager::GetInstance().InvalidateTheme();
}

void GameStateMenuChallenge::OnFadedUp()
{
    // HighlightIcon shows the frame only while input is taken, so it stays hidden during the fade
    // up and is brought out here.
    HighlightIcon();
}

void GameStateMenuChallenge::UpdatePointer(StateContext& context)
{
    GameStateFrontEndBase::UpdatePointer(context);
    HighlightIcon();
}

void GameStateMenuChallenge::UpdateButtons(StateContext& context, const Controller& pad)
{
    // The pulse runs on a fraction, while the frame wants 0 to 255: the low end of 0.6 becomes
    // 153.
    m_highlightFrame.SetAlpha(static_cast<std::uint8_t>(m_highlightAlpha * 255.0f));

    // Select and back act on release, the directions on press. At most one branch of this chain
    // runs in a step, and select goes first. The base's own routine is replaced here, so the
    // screen makes no ListenTo call.
    if (pad.IsActionReleased(ACTIONTYPE_MENU_SELECT))
        Select(context);
    else if (pad.IsActionPressed(ACTIONTYPE_MENU_RIGHT))
        Move(1, 0);
    else if (pad.IsActionPressed(ACTIONTYPE_MENU_LEFT))
        Move(-1, 0);
    else if (pad.IsActionReleased(ACTIONTYPE_MENU_BACK))
        OnButton(context, ACTIONTYPE_MENU_BACK);

    // Once a table has been chosen, nothing may move the choice on to a locked one.
    if (!IsTakingInput())
        return;
    // Up and down are tested apart from the chain, so one step can change both the column and the
    // row.
    if (pad.IsActionPressed(ACTIONTYPE_MENU_UP))
        Move(0, -1);
    if (pad.IsActionPressed(ACTIONTYPE_MENU_DOWN))
        Move(0, 1);
}

void GameStateMenuChallenge::Select(StateContext& /*context*/)
{
    HighlightIcon(); // The pointer may have reached this cell in the very step of the click.
    if (m_row == kBackRow)
    {
        PlaySound(SOUND_MENU_BACK);
        LeaveTo(GetModeMenuState());
    }
    else if (GetLockState(m_mode, m_column, m_row) == LOCKSTATE_LOCKED)
    {
        PlaySound(SOUND_REFUSED);
    }
    else
    {
        PlaySound(SOUND_MENU_FORWARD);
        LeaveTo(GAMESTATE_LOADING);
    }
}

void GameStateMenuChallenge::OnFadedDown(StateContext& context)
{
    // Relies on m_row still holding what Select acted on. The back row means that no table was
    // chosen, so the table, the load target and the music are left alone.
    if (m_row != kBackRow)
    {
        GameManager::GetInstance().SetTable(m_mode, static_cast<ETableTheme>(m_column), m_row);
        context.loadTarget = GAMESTATE_TABLE;
        StopMenuMusic();
    }
    GameStateFrontEndBase::OnFadedDown(context);
}

void GameStateMenuChallenge::ShowHighlightFrame()
{
    m_highlightFrame.Setup("PROGRESSION_HIGHLIGHT", {});
    m_highlightFrame.SetVisible(false);
    Show(m_highlightFrame);

    m_highlightPulse.Initialise(MakeEndlessPulse(m_highlightAlpha, kHighlightPulse, kHighlightPeriod));
    AnimationSystem::GetInstance().StartAnim(m_highlightPulse);
}

void GameStateMenuChallenge::ShowGrid()
{
    m_grid.Setup(kGridPosition);
    for (int cell = 0; cell < kNumCells; ++cell)
    {
        // Cells are numbered down each column, so one theme's tables lie next to each other in the
        // menu. With five tables to a theme, cell 7 would be column 1, row 2. Move and
        // HighlightIcon depend on the same order.
        const int column = cell / kTablesPerTheme;
        const int row = cell % kTablesPerTheme;
        m_cells[cell].Setup(GetLockState(m_mode, column, row), GetCellPosition(column, row), cell, "MEDAL_COMBO");
        m_grid.AddItem(m_cells[cell]);
    }
    m_back.SetupAsBackButton(m_grid, kBackIndex);

    m_grid.SetAnimations(kAnimations);
    m_grid.StartAnimationFlyIn();
    // m_column and m_row may still hold the last visit's cell here; HighlightIcon brings them into
    // line with the menu.
    m_grid.HighlightIndex(0);
    Show(m_grid);
    SetCurrentMenu(&m_grid);
}

void GameStateMenuChallenge::ShowMinigames()
{
    m_minigamePanel.Setup(kMinigamePanel);
    Show(m_minigamePanel);

    const ProgressionManager& profile = GameManager::GetInstance().GetProgressionManager();
    for (int column = 0; column < kNumThemes; ++column)
    {
        const bool locked = profile.IsMinigameLocked(static_cast<ETableTheme>(column));
        m_minigameIcons[column].Setup(locked ? "BUTTONTYPE_QUESTION" : "GOLD_STAR",
                                      kFirstMinigame + Vec3{kColumnPitch * column, 0, 0});
        Show(m_minigameIcons[column]);
    }
}

void GameStateMenuChallenge::ShowLabels()
{
    for (int row = 0; row < kTablesPerTheme; ++row)
    {
        m_rowLabels[row].Setup(FormatNumbered(TEXT_TABLE, row),
                               LeftAligned(kFirstRowLabel - Vec3{0, kRowLabelPitch * row, 0}));
        Show(m_rowLabels[row]);
    }
    m_themeLabel.Setup(GetText(TEXT_THEME), LeftAligned(kThemeLabel));
    Show(m_themeLabel);
}

void GameStateMenuChallenge::Move(int columns, int rows)
{
    constexpr int kNumRows = kBackRow + 1;
    PlaySound(SOUND_MENU_MOVE);
    // Adding the count before taking the remainder keeps the value from going negative, so the
    // move wraps round: from column 0, a step of -1 gives kNumThemes - 1. The rows wrap likewise,
    // with the back row counted in.
    m_column = (m_column + columns + kNumThemes) % kNumThemes;
    m_row = (m_row + rows + kNumRows) % kNumRows;
    m_grid.HighlightIndex(m_row == kBackRow ? kBackIndex : m_column * kTablesPerTheme + m_row);
    HighlightIcon();
}

void GameStateMenuChallenge::HighlightIcon()
{
    const int index = m_grid.GetHighlightedIndex();
    if (index == kBackIndex)
    {
        // The column is kept, so that moving up or down from the back button returns to the column
        // last used.
        m_row = kBackRow;
    }
    else
    {
        m_column = index / kTablesPerTheme;
        m_row = index % kTablesPerTheme;
        m_highlightFrame.SetLocalPosition(kGridPosition + GetCellPosition(m_column, m_row));
    }
    m_highlightFrame.SetVisible(m_row != kBackRow && IsTakingInput());
}

void GameStateMenuChallenge::LeaveTo(EGameState next)
{
    // The frame is not an item of the grid and would not fly out with it, so it is hidden first.
    m_highlightFrame.SetVisible(false);
    m_grid.StartAnimationFlyOut();
    FadeDownTo(next);
}
