/*
 * Builds a pause menu from the layout that a derived screen passes in, and turns the highlighted
 * line into a reply. SetupMenu asks the derived SetupItem for each line, then places it and adds
 * it to the menu. The order of kChoices is both the order on the screen and the one by which
 * TakeChoice looks up the reply.
 */
#include "FrontEnd/Popups/GameStatePauseBase.h"

#include "Game/GameManager.h"
#include "Game/Helpers.h"
#include "Game/Sounds.h"

namespace
{
struct Choice
{
    EPauseChoice reply;
    ELanguageStrings text;
};

/// From the top down.
constexpr Choice kChoices[] = {{PAUSECHOICE_RESUME, TEXT_RESUME},
                               {PAUSECHOICE_OBJECTIVES, TEXT_OBJECTIVES},
                               {PAUSECHOICE_RESTART, TEXT_RESTART},
                               {PAUSECHOICE_QUIT, TEXT_QUIT}};
constexpr float kRowPitch = 50.0f;

/// With two players nobody gets a second try.
bool IsOffered(EPauseChoice choice)
{
    return choice != PAUSECHOICE_RESTART || GameManager::GetInstance().GetNumPlayers() == 1;
}
} // namespace

void GameStatePauseBase::SetupMenu(const Layout& layout)
{
    m_panel.Setup(layout.panel);
    Show(m_panel);

    m_menu.Setup(layout.firstItemPosition);
    for (const Choice& choice : kChoices)
    {
        GuiSelectable& item = SetupItem(choice.reply, GetText(choice.text));
        // The count is read before the item is added, which puts the rows at 0, -50, -100 and
        // -150.
        item.SetLocalPosition({0, -kRowPitch * static_cast<float>(m_menu.GetNumItems()), 0});
        // A choice that is not offered keeps its row and its index, so the lines after it still
        // match kChoices.
        item.SetHighlightable(IsOffered(choice.reply));
        item.SetSelectable(IsOffered(choice.reply));
        m_menu.AddItem(item);
    }
    m_menu.HighlightIndex(0);
    Show(m_menu);

    m_title.Setup(Helper_WStringToUpperCase(GetText(layout.title)), {layout.titlePosition});
    Show(m_title);

    SetCurrentMenu(&m_menu);
    ListenTo(ButtonRule::EachInTurn, {ACTIONTYPE_MENU_DOWN, ACTIONTYPE_MENU_UP, ACTIONTYPE_MENU_SELECT});
}

void GameStatePauseBase::TakeChoice()
{
    m_reply = kChoices[GetHighlightedIndex()].reply;
    PlaySound(SOUND_MENU_FORWARD);
}
