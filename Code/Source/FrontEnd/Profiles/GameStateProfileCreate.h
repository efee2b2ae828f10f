/// Lets the player type the name of a new profile, which the chooser has already made the active one.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndKeyboard.h"
#include "Game/GameManager.h"

#include <string>

class GameStateProfileCreate : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_PROFILECREATE;

    /// The profile, or none, that is active again if the player cancels.
    void SetPreviousProfile(int profile) { m_previousProfile = profile; }

private:
    void OnEnter() override;
    void OnButton(StateContext& context, EActionType button) override;
    void Select(StateContext& context) override;

    bool CanAddLetter() const;
    void Type(wchar_t character);
    void DeleteLastLetter();
    void OnNameChanged();
    void Confirm(StateMachine& machine);
    void Cancel();

    int m_previousProfile = GameManager::kNoProfile;
    std::wstring m_name;
    FrontEndMenuSelectableText m_nameText;
    FrontEndKeyboard m_keyboard;
};
