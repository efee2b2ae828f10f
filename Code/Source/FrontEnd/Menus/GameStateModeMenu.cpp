/*
 * Builds the list of game modes with a line for the minigames, locks two of the lines as the
 * profile says, and leads on to the chosen one. ShowModeList sets up the group first, then the
 * lines, then the locks. The item number ties these together: it picks the text, the height, the
 * lock's row and the game mode.
 */
#include "FrontEnd/Menus/GameStateModeMenu.h"

#include "FrontEnd/Menus/GameStateMenuChallenge.h"
#include "FrontEnd/ScreenTexts.h"
#include "Game/GameManager.h"
#include "Game/StateMachine.h"

namespace
{
/// By `EModeItem`.
constexpr EGameMode kItemModes[] = {GAMEMODE_ARCADE, GAMEMODE_LETTERS, GAMEMODE_DESTROYITEMS, GAMEMODE_GRANDMASTER};

// The y is 0, so the heights from GetLineY serve both the lines inside the menu and the locks,
// which are shown on their own.
constexpr Vec3 kMenuPosition{300, 0, -2};
constexpr float kFirstLineY = 390.0f;
constexpr float kLinePitch = 44.0f;
constexpr float kLockX = 450.0f;
constexpr int kHotSpotWidth = 465;
constexpr int kHotSpotHeight = 65;

float GetLineY(int item)
{
    // Rows go downwards: item 0 is at 390 and item 4 at 390 - 4 * 44 = 214.
    return kFirstLineY - kLinePitch * item;
}
} // namespace

void GameStateModeMenu::ShowModeList()
{
    m_menu.Setup(kMenuPosition);
    for (int item = 0; item < NUM_MODE_ITEMS; ++item)
        AddLine(m_lines[item], item == ITEM_MINIGAMES ? TEXT_MINIGAMES : GetModeName(kItemModes[item]));

    ProgressionManager& profile = GameManager::GetInstance().GetProgressionManager();
    ShowLock(m_grandMasterLock, ITEM_GRANDMASTER, profile.IsGrandMasterLocked());
    ShowLock(m_minigameLock, ITEM_MINIGAMES, !profile.HasUnlockedMinigame());
    Show(m_menu);
    SetCurrentMenu(&m_menu);
}

void GameStateModeMenu::AddLine(FrontEndMenuSelectableText& line, ELanguageStrings text)
{
    // The count before adding is both the index and the row of the new line, so a line added after
    // the five shared ones gets index 5 and height 170.
    const int item = m_menu.GetNumItems();
    line.Setup(GetText(text), {{0, GetLineY(item), -1}}, item);
    line.SetCustomHotSpot(kHotSpotWidth, kHotSpotHeight);
    m_menu.AddItem(line);
}

void GameStateModeMenu::OpenModeItem(int item)
{
    // Has to be dealt with before the table is read: kItemModes has four entries, and
    // ITEM_MINIGAMES is 4.
    if (item == ITEM_MINIGAMES)
    {
        FadeDownTo(GAMESTATE_MINIGAMESELECT);
        return;
    }
    StateMachine::GetInstance().GetGameState<GameStateMenuChallenge>().SetGameMode(kItemModes[item]);
    FadeDownTo(GAMESTATE_MENUCHALLENGE);
}

void GameStateModeMenu::ShowLock(FrontEndMenuSelectableIconArray& icon, EModeItem item, bool locked)
{
    m_lines[item].SetEnabled(!locked);
    icon.Setup("MEDAL_LOCKED", {kLockX, GetLineY(item), -0.5f});
    icon.SetVisible(locked);
    Show(icon);
}

EGameState GetModeMenuState()
{
    return GameManager::GetInstance().GetNumPlayers() == 1 ? GAMESTATE_MENU : GAMESTATE_MENUMULTIPLAYER;
}
