/*
 * Shows a panel with a title, a message and two buttons, and keeps the chosen button as the reply.
 * OnEnter lays out the texts held at that moment, so they have to be set before the state is
 * entered.
 */
#include "FrontEnd/Popups/GameStateFailedPopup.h"

#include "Game/Sounds.h"

namespace
{
constexpr PanelLayout kPanel{"ORANGEPOPUP", 2, 2, {130, 520, -10}};
constexpr TextLayout kTitle{{390, 405, -14}, 380};
constexpr Vec3 kMessagePosition{400, 300, -5};
constexpr TextLayout kMessage{{-10, -50, -14}, 380};
constexpr Vec3 kButtonsPosition{400, 235, -5};
/// By `EFailedChoice`.
constexpr BeanLayout kButtons[] = {{FrontEndMenuBeanButton::RESTART, {150, -130, -11}},
                                   {FrontEndMenuBeanButton::BACK, {-170, -130, -11}}};
} // namespace

void GameStateFailedPopup::OnEnter()
{
    m_panel.Setup(kPanel);
    Show(m_panel);
    m_buttons.Setup(kButtons, kButtonsPosition);
    Show(m_buttons);
    m_title.Setup(m_titleText, kTitle);
    Show(m_title);
    m_message.Setup(kMessagePosition);
    m_message.AddText(m_messageText, kMessage);
    Show(m_message);

    // What the buttons' SetAnimations returns is passed on to the message, which ties the movement
    // of the two together.
    m_message.SetAnimations(m_buttons.SetAnimations(kPopupAnimations));
    m_buttons.HighlightIndex(FAILEDCHOICE_RETRY);
    m_buttons.StartAnimationFlyIn();
    m_message.StartAnimationFlyIn();

    SetCurrentMenu(&m_buttons);
    ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT});
    SwallowHeldButton();
}

void GameStateFailedPopup::Select(StateContext& /*context*/)
{
    // The buttons are laid out in the order of EFailedChoice, so the index converts directly.
    // Reordering kButtons alone would swap the replies.
    m_reply = static_cast<EFailedChoice>(GetHighlightedIndex());
    PlaySound(SOUND_MENU_FORWARD);
    FadeDown();
    m_buttons.StartAnimationFlyOut();
    m_message.StartAnimationFlyOut();
}
