/*
 * Reports one turn at a minigame in a pop-up and takes the choice between quit, retry and next.
 * OnEnter fills the panel and the sheet from the amount and medal set beforehand, and SetupChoices
 * then fits the choices to the number of players and the progress made. Select replaces the base's
 * fade with an immediate pop, leaving the reply in GetContextualReply.
 */
#include "FrontEnd/Results/GameStateMinigameResults.h"

#include "FrontEnd/ScreenTexts.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

namespace
{
constexpr PanelLayout kPanel{"MINIGAMERESULTS", 2, 2, {145, 555, -8}};
constexpr TextLayout kTitle{{400, 440, -9}};
constexpr TextLayout kMedalLine{{400, 350, -17}};
constexpr Vec3 kMedalPosition{400, 275, -11};
constexpr TextLayout kAmountLine{{400, 210, -9}, 350};
constexpr Vec3 kChoicesPosition{230, 140, -9};
constexpr float kChoicePitch = 170.0f;

std::string_view GetMedalPicture(ETableLockState medal)
{
    switch (medal)
    {
    case LOCKSTATE_BRONZE:
        return "MEDAL_BRONZE_CONGRATS";
    case LOCKSTATE_SILVER:
        return "MEDAL_SILVER_CONGRATS";
    case LOCKSTATE_GOLD:
        return "MEDAL_GOLD_CONGRATS";
    default:
        // LOCKSTATE_LOCKED ends up here, so a turn without a medal shows a cross.
        return "PROGRESSION_CROSS";
    }
}
} // namespace

void GameStateMinigameResults::OnEnter()
{
    m_panel.Setup(kPanel);
    Show(m_panel);

    m_sheet.Setup();
    m_sheet.AddText(Helper_WStringToUpperCase(GetText(TEXT_RESULTS)), kTitle);
    m_sheet.AddText(FormatText(GetText(TEXT_AMOUNT_GRABBED), m_amountGrabbed), kAmountLine);
    m_sheet.AddText(GetText(m_medal == LOCKSTATE_LOCKED ? TEXT_NO_MEDAL : TEXT_CONGRATULATIONS), kMedalLine);
    m_sheet.AddPicture(GetMedalPicture(m_medal), kMedalPosition);
    Show(m_sheet);

    SetupChoices();
    ListenTo(ButtonRule::EachInTurn, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT});
    SwallowHeldButton();
    PlaySound(SOUND_REWARD);
}

void GameStateMinigameResults::Select(StateContext& context)
{
    // TakeChoice stores the reply before the state is popped.
    PlayChoiceSound(TakeChoice());
    context.machine->PopState();
}

/// With two players nobody gets a second try, and next leads to the other's turn or to the comparison.
void GameStateMinigameResults::SetupChoices()
{
    GameManager& manager = GameManager::GetInstance();
    const bool alone = manager.GetNumPlayers() == 1;
    // This sets up the beans that the GetChoice calls below change, so it has to come first.
    ShowChoices(kChoicesPosition, kChoicePitch, Quitting::AtOnce);
    GetChoice(RESULTSCHOICE_RETRY).SetEnabled(alone);
    GetChoice(RESULTSCHOICE_RETRY).SetActive(alone);
    // With two players next is always on offer; a player alone needs the next minigame unlocked.
    GetChoice(RESULTSCHOICE_NEXT).SetEnabled(!alone || manager.IsNextMinigameUnlocked());
    // Runs last, so that it sees which choices are enabled.
    HighlightBestChoice();
}
