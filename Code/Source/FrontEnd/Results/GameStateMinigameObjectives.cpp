/*
 * Lists the range of beans for each medal in a pop-up and lets the player go back or play. The
 * thresholds and the number of beans on the table are set beforehand and read in OnEnter. Both
 * ways out, the back button and a selected bean, go through Close, which stores the direction
 * before it pops the state, so GetDirection has the answer by then.
 */
#include "FrontEnd/Results/GameStateMinigameObjectives.h"

#include "FrontEnd/ScreenTexts.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

namespace
{
constexpr TextLayout kTitle{{400, 439, -10}};
constexpr float kLineX = 150.0f;
constexpr float kMedalX = 630.0f;
constexpr float kBronzeY = 347.0f;
constexpr float kSilverY = 277.0f;
constexpr float kGoldY = 207.0f;
// The order has to match EBriefingChoice, since Select casts the highlighted index to it.
constexpr BeanLayout kButtons[] = {{FrontEndMenuBeanButton::BACK, {175, 110, -10}},
                                   {FrontEndMenuBeanButton::FORWARD, {635, 110, -10}}};
} // namespace

void GameStateMinigameObjectives::SetContextualMedalBeanCriteria(int gold, int silver, int bronze)
{
    m_gold = gold;
    m_silver = silver;
    m_bronze = bronze;
}

void GameStateMinigameObjectives::OnEnter()
{
    ShowBackdrop("MINIGAMEBRIEF");

    m_sheet.Setup();
    m_sheet.AddText(Helper_WStringToUpperCase(GetText(TEXT_OBJECTIVES)), kTitle);
    // Each range ends one bean below the next medal's threshold, and gold ends at the table's
    // total. Thresholds of 10, 20 and 30 with 40 beans give 10 to 19, 20 to 29 and 30 to 40.
    AddMedal(LOCKSTATE_BRONZE, kBronzeY, m_bronze, m_silver - 1LL);
    AddMedal(LOCKSTATE_SILVER, kSilverY, m_silver, m_gold - 1LL);
    AddMedal(LOCKSTATE_GOLD, kGoldY, m_gold, m_beansOnTable);
    Show(m_sheet);

    m_buttons.Setup(kButtons);
    m_buttons.SetSelectedAnimation(kStrongPulse);
    m_buttons.HighlightIndex(BRIEFINGCHOICE_PLAY);
    Show(m_buttons);
    SetCurrentMenu(&m_buttons);
    ListenTo(ButtonRule::EachInTurn,
             {ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT, ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_BACK});
}

/// The back button leaves without a sound.
void GameStateMinigameObjectives::OnButton(StateContext& context, EActionType button)
{
    if (button == ACTIONTYPE_MENU_BACK)
        Close(context, BRIEFINGCHOICE_BACK);
    else
        GameStateFrontEndBase::OnButton(context, button);
}

void GameStateMinigameObjectives::Select(StateContext& context)
{
    Close(context, static_cast<EBriefingChoice>(GetHighlightedIndex()));
    // The sound depends on m_direction, so it has to follow Close.
    PlaySound(m_direction == BRIEFINGCHOICE_BACK ? SOUND_MENU_BACK : SOUND_MENU_FORWARD);
}

void GameStateMinigameObjectives::AddMedal(ETableLockState medal, float y, int fewestBeans, long long mostBeans)
{
    m_sheet.AddMedal(medal, {kMedalX, y, -10});
    m_sheet.AddText(FormatText(GetText(TEXT_MEDAL_BEAN_RANGE), fewestBeans, mostBeans), LeftAligned({kLineX, y, -10}));
}

void GameStateMinigameObjectives::Close(StateContext& context, EBriefingChoice direction)
{
    m_direction = direction;
    context.machine->PopState();
}
