/// What the results screens share: the choice between quit, retry and next.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Replies.h"
#include "FrontEnd/Widgets/FrontEndButtonRow.h"
#include "Game/GameEnums.h"

/// By default a choice sounds, fades the screen down and pops it.
class GameStateResultsBase : public GameStateFrontEndBase
{
public:
    EResultsChoice GetContextualReply() const { return m_reply; }

protected:
    enum class Quitting
    {
        AtOnce,
        /// The player is asked first, and comes back to the screen on a no.
        Confirmed
    };

    /// The three beans stand in a row, from the quit bean at `position`.
    void ShowChoices(const Vec3& position, float pitch, Quitting quitting);
    FrontEndMenuBeanButton& GetChoice(EResultsChoice choice) { return m_choices.GetButton(choice); }
    /// Highlights the choice furthest to the right that can be made.
    void HighlightBestChoice();
    /// Makes the highlighted choice the reply.
    EResultsChoice TakeChoice();

    void Select(StateContext& context) override;
    void OnFadedDown(StateContext& context) override;
    void OnAnswer(bool yes) override;

    static void PlayChoiceSound(EResultsChoice choice);

private:
    FrontEndButtonRow m_choices;
    Quitting m_quitting = Quitting::AtOnce;
    EResultsChoice m_reply = RESULTSCHOICE_QUIT;
};
