/*
 * Carries a choice from the bean row to the end of the screen. ShowChoices sets up the row and
 * remembers how quitting works, and Select stores the reply and starts the fade. OnFadedDown then
 * pops the state or asks about quitting, and OnAnswer either pops it or fades the screen back up.
 * The reply has to be taken before the fade ends, since OnFadedDown decides by it.
 */
#include "FrontEnd/Results/GameStateResultsBase.h"

#include "Game/Sounds.h"
#include "Game/StateMachine.h"

void GameStateResultsBase::ShowChoices(const Vec3& position, float pitch, Quitting quitting)
{
    // The order has to match EResultsChoice. A pitch of 170 puts the beans at 0, 170 and 340 from
    // the position.
    const BeanLayout beans[] = {{FrontEndMenuBeanButton::BACK, {0, 0, 0}},
                                {FrontEndMenuBeanButton::RESTART, {pitch, 0, 0}},
                                {FrontEndMenuBeanButton::FORWARD, {2 * pitch, 0, 0}}};
    m_choices.Setup(beans, position);
    m_choices.SetSelectedAnimation(kStrongPulse);
    Show(m_choices);
    SetCurrentMenu(&m_choices);
    m_quitting = quitting;
}

void GameStateResultsBase::HighlightBestChoice()
{
    for (const EResultsChoice choice : {RESULTSCHOICE_NEXT, RESULTSCHOICE_RETRY, RESULTSCHOICE_QUIT})
    {
        // A refused highlight moves on to the next choice to the left.
        if (m_choices.HighlightIndex(choice))
            return;
    }
}

EResultsChoice GameStateResultsBase::TakeChoice()
{
    return m_reply = static_cast<EResultsChoice>(m_choices.GetHighlightedIndex());
}

void GameStateResultsBase::Select(StateContext& /*context*/)
{
    PlayChoiceSound(TakeChoice());
    FadeDown();
}

void GameStateResultsBase::OnFadedDown(StateContext& context)
{
    if (m_reply == RESULTSCHOICE_QUIT && m_quitting == Quitting::Confirmed)
        AskToQuit();
    else
        context.machine->PopState();
}

void GameStateResultsBase::OnAnswer(bool yes)
{
    if (yes)
    {
        StateMachine::GetInstance().PopState();
        return;
    }
    m_choices.HighlightIndex(RESULTSCHOICE_QUIT);
    FadeUp();
}

void GameStateResultsBase::PlayChoiceSound(EResultsChoice choice)
{
    // Indexed by EResultsChoice, so the order has to match it.
    constexpr ESounds kSounds[] = {SOUND_MENU_BACK, SOUND_MENU_RETRY, SOUND_MENU_FORWARD};
    PlaySound(kSounds[choice]);
}
