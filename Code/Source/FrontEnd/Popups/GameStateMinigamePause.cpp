/*
 * Gives the shared pause menu a minigame's panel and plain text items, and pops the state as soon
 * as a choice is made, without a fade. TakeChoice runs first, so the reply is in place before the
 * pop.
 */
#include "FrontEnd/Popups/GameStateMinigamePause.h"

#include "FrontEnd/Widgets/MenuArt.h"
#include "Game/StateMachine.h"

void GameStateMinigamePause::OnEnter()
{
    SetupMenu({.panel = {"MINIGAMEDIALOG", 2, 2, {143, 550, -4}},
               .title = TEXT_MINIGAME_PAUSED,
               .titlePosition = {400, 435, 0},
               .firstItemPosition = {400, 350, 0}});
}

void GameStateMinigamePause::Select(StateContext& context)
{
    TakeChoice();
    context.machine->PopState();
}

GuiSelectable& GameStateMinigamePause::SetupItem(EPauseChoice choice, std::wstring_view text)
{
    GuiWSelectableText& item = m_items[choice];
    item.Initialise(choice, MenuArt::GetMenuFont());
    item.SetText(text);
    return item;
}
