/// What the main menu and the two-player menu share: the list of game modes and minigames, with their locks.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableIconArray.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"

#include <array>

class GameStateModeMenu : public GameStateFrontEndBase
{
public:
    /// The items that both menus begin with.
    enum EModeItem : int
    {
        ITEM_ARCADE,
        ITEM_LETTERS,
        ITEM_DESTROYITEMS,
        ITEM_GRANDMASTER,
        ITEM_MINIGAMES,
        NUM_MODE_ITEMS
    };

protected:
    /// Makes the current menu of the shared items, locked as the active profile has them.
    void ShowModeList();
    /// Adds a line to the end of the list.
    void AddLine(FrontEndMenuSelectableText& line, ELanguageStrings text);
    /// Leaves for the screen of one of the shared items.
    void OpenModeItem(int item);

    FrontEndMenuGroup& GetMenu() { return m_menu; }

private:
    void ShowLock(FrontEndMenuSelectableIconArray& icon, EModeItem item, bool locked);

    FrontEndMenuGroup m_menu;
    std::array<FrontEndMenuSelectableText, NUM_MODE_ITEMS> m_lines;
    FrontEndMenuSelectableIconArray m_grandMasterLock;
    FrontEndMenuSelectableIconArray m_minigameLock;
};

/// The menu that the table grid and the minigame list go back to, by the number of players.
EGameState GetModeMenuState();
