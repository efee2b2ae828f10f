/// The three profile slots: choose one to play, fill an empty one, or delete one.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndProfileSlot.h"
#include "Game/GameManager.h"

#include <array>

class GameStateProfileSelect : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_PROFILESELECT;

    /// From the options there is a way back, and a choice returns there.
    void SetFromOptions(bool fromOptions) { m_fromOptions = fromOptions; }
    bool GetFromOptions() const { return m_fromOptions; }
    /// For a screen that knows that no deletion is left to save.
    void ResetHasDeleted() { m_hasDeleted = false; }

private:
    void OnEnter() override;
    void OnButton(StateContext& context, EActionType button) override;
    void Select(StateContext& context) override;
    void OnAnswer(bool yes) override;

    void SetupPlayers();
    /// The item one row up (-1) or down (1) from this one, round the ends.
    int GetVerticalNeighbour(int item, int step) const;
    void MoveTo(int item);
    void AskAbout(ELanguageStrings question, ELanguageStrings title, EGenericYesNo defaultAnswer);
    void CreateProfile(int slot);
    void DeleteProfile(int slot);
    /// Goes by way of a save when a profile was deleted.
    void LeaveTo(EGameState next);

    bool m_fromOptions = false;
    bool m_hasDeleted = false;

    /// Each slot followed by its delete bean, and last the back bean.
    FrontEndMenuGroup m_menu;
    std::array<FrontEndProfileSlot, kNumProfiles> m_slots;
    std::array<FrontEndMenuBeanButton, kNumProfiles> m_deleteBeans;
    FrontEndMenuBeanButton m_back;
};
