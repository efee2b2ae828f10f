/*
 * Lists a minigame for each theme in two columns, with a medal beside each name, and loads the one
 * that is chosen. The names are menu items numbered by theme, filling the left column first, and
 * the back button follows the last. OnButton fits the directions to that layout, while Select acts
 * on the highlighted index.
 */
#include "FrontEnd/Menus/GameStateMinigameSelect.h"

#include "FrontEnd/Menus/GameStateModeMenu.h"
#include "FrontEnd/Menus/MenuMusic.h"
#include "FrontEnd/ScreenTexts.h"
#include "Game/GameManager.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

namespace
{
struct ColumnLayout
{
    float nameX; ///< In the menu.
    // On the screen, since the medals are shown by themselves and are not items of the menu.
    float medalX;
};

constexpr ColumnLayout kColumns[] = {{-35.0f, 365.0f}, {300.0f, 705.0f}};
// kNumThemes has to be even: with 9 themes the length would be 4, and theme 8 would ask for a
// third column.
constexpr int kColumnLength = kNumThemes / 2;
constexpr int kBackIndex = kNumThemes;

constexpr Vec3 kMenuPosition{130, 0, -2};
constexpr float kFirstRowY = 405.0f;
constexpr float kRowPitch = 80.0f;
constexpr int kHotSpotWidth = 325;
constexpr int kHotSpotHeight = 65;
} // namespace

void GameStateMinigameSelect::OnEnter()
{
    ShowBackdrop("MINIPROGRESS");
    ShowHeader(TEXT_MINIGAMES);
    m_menu.Setup(kMenuPosition);
    Show(m_menu);
    for (int theme = 0; theme < kNumThemes; ++theme)
        AddMinigame(static_cast<ETableTheme>(theme));
    m_back.SetupAsBackButton(m_menu, kBackIndex);

    m_menu.SetAnimations(kSweepAnimations);
    m_menu.StartAnimationFlyIn();
    m_menu.HighlightIndex(0);
    SetCurrentMenu(&m_menu);
    ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_BACK, ACTIONTYPE_MENU_UP,
                                     ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_RIGHT, ACTIONTYPE_MENU_LEFT});
    SetBackIndex(kBackIndex);
    StartMenuMusic();
}

void GameStateMinigameSelect::OnButton(StateContext& context, EActionType button)
{
    const int index = GetHighlightedIndex();
    // If the menu's Select returns false, the press ends here with the sound. If it returns true,
    // none of the later conditions fits and the base gets the press.
    if (button == ACTIONTYPE_MENU_SELECT && !m_menu.Select())
    {
        PlaySound(SOUND_MENU_FORWARD);
    }
    else if (button == ACTIONTYPE_MENU_DOWN && index % kColumnLength == kColumnLength - 1)
    {
        // The index after the left column's last is the top of the right column, so down at the
        // foot of a column is sent to the back button here. With columns of four, that concerns
        // indices 3 and 7.
        PlaySound(SOUND_MENU_MOVE);
        m_menu.HighlightIndex(kBackIndex);
    }
    else if (button == ACTIONTYPE_MENU_LEFT || button == ACTIONTYPE_MENU_RIGHT)
    {
        PlaySound(SOUND_MENU_MOVE);
        // Going on by half the themes and wrapping gives the same row of the other column, so left
        // and right need not be told apart: with 8 themes, 1 goes to 5, and 5 to (5 + 4) % 8 = 1.
        // The back button belongs to neither column and keeps the highlight.
        if (index != kBackIndex)
            m_menu.HighlightIndex((index + kColumnLength) % kNumThemes);
    }
    else
    {
        GameStateFrontEndBase::OnButton(context, button);
    }
}

void GameStateMinigameSelect::Select(StateContext& context)
{
    const int index = GetHighlightedIndex();
    if (index == kBackIndex)
    {
        PlaySound(SOUND_MENU_BACK);
        FadeDownTo(GetModeMenuState());
        return;
    }

    PlaySound(SOUND_MENU_FORWARD);
    // OnEnter adds the minigames in theme order, so the item's index is also its theme.
    GameManager::GetInstance().SetTable(GAMEMODE_MINIGAME, static_cast<ETableTheme>(index), 0);
    context.loadTarget = GAMESTATE_MINIGAME;
    StopMenuMusic();
    FadeDownTo(GAMESTATE_LOADING);
}

void GameStateMinigameSelect::AddMinigame(ETableTheme theme)
{
    const ProgressionManager& profile = GameManager::GetInstance().GetProgressionManager();
    // The quotient picks the column and the remainder the row. With columns of four, theme 5 is in
    // the second column, one row down, at y = 405 - 80 = 325.
    const ColumnLayout& column = kColumns[theme / kColumnLength];
    const float y = kFirstRowY - kRowPitch * (theme % kColumnLength);

    // A locked minigame is grey, but the highlight still passes over it.
    FrontEndMenuSelectableText& name = m_names[theme];
    name.Setup(FormatNumbered(TEXT_TABLE, theme), LeftAligned({column.nameX, y, -2}), theme);
    name.SetCustomHotSpot(kHotSpotWidth, kHotSpotHeight);
    name.SetSelectable(!profile.IsMinigameLocked(theme));
    m_menu.AddItem(name);

    m_medals[theme].Setup(profile.GetMinigameLockState(theme), {column.medalX, y, -2});
    Show(m_medals[theme]);
}
