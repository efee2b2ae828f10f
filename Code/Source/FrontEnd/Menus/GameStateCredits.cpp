/*
 * Lets the credits roll behind two overlay panels, which are shown after the roll and so drawn
 * over it. The menu holds a back button and nothing else, so select and back both end in Select,
 * which fades down to the options.
 */
#include "FrontEnd/Menus/GameStateCredits.h"

#include "FrontEnd/Menus/MenuMusic.h"
#include "Game/Sounds.h"

namespace
{
constexpr PanelLayout kTopOverlay{"CREDITSOVERLAY", 3, 1, {121, 470, -5}};
constexpr PanelLayout kBottomOverlay{"CREDITSOVERLAYBOTTOM", 3, 1, {121, 65, -5}};
} // namespace

void GameStateCredits::OnEnter()
{
    ShowBackdrop("CREDITS");
    m_roll.Setup();
    Show(m_roll);
    m_topOverlay.Setup(kTopOverlay);
    Show(m_topOverlay);
    m_bottomOverlay.Setup(kBottomOverlay);
    Show(m_bottomOverlay);

    m_menu.Setup();
    // Index 0 is also the base's default back index, so SetBackIndex need not be called.
    m_back.SetupAsBackButton(m_menu, 0);
    m_menu.SetAnimations(kQuickAnimations);
    m_menu.HighlightIndex(0);
    Show(m_menu);
    ShowHeader(TEXT_CREDITS);

    SetCurrentMenu(&m_menu);
    ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_BACK});
    StartMenuMusic();
}

void GameStateCredits::Select(StateContext& /*context*/)
{
    PlaySound(SOUND_MENU_BACK);
    FadeDownTo(GAMESTATE_OPTIONS);
}
