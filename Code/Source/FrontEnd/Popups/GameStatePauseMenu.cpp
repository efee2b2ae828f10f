/*
 * Gives the shared pause menu the table's panel and lines with a wide hot spot and a pulse. A
 * choice records the reply and starts the fade down.
 */
#include "FrontEnd/Popups/GameStatePauseMenu.h"

namespace
{
constexpr int kHotSpotWidth = 450;
constexpr int kHotSpotHeight = 65;
} // namespace

void GameStatePauseMenu::OnEnter()
{
    SetupMenu({.panel = {"PAUSE", 2, 2, {145, 542, -4}},
               .title = TEXT_PAUSED,
               .titlePosition = {400, 415, 0},
               .firstItemPosition = {400, 321, 0}});
}

void GameStatePauseMenu::Select(StateContext& /*context*/)
{
    TakeChoice();
    FadeDown();
}

GuiSelectable& GameStatePauseMenu::SetupItem(EPauseChoice choice, std::wstring_view text)
{
    FrontEndMenuSelectableText& item = m_items[choice];
    // The position is left empty because SetupMenu sets it as soon as the item is returned.
    item.Setup(text, {}, choice);
    item.SetCustomHotSpot(kHotSpotWidth, kHotSpotHeight);
    item.SetAnimationOnSelected(kGentlePulse);
    return item;
}
