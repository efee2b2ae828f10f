/// The pause menu over a minigame. Its items are plain texts, and it pops in the step of the choice.
#pragma once

#include "Engine/Gui/GuiWSelectableText.h"
#include "FrontEnd/Popups/GameStatePauseBase.h"

#include <array>

class GameStateMinigamePause : public GameStatePauseBase
{
public:
    static constexpr EGameState kState = GAMESTATE_MINIGAMEPAUSE;

private:
    void OnEnter() override;
    void Select(StateContext& context) override;
    GuiSelectable& SetupItem(EPauseChoice choice, std::wstring_view text) override;

    std::array<GuiWSelectableText, kNumChoices> m_items;
};
