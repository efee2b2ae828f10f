/// The pause menu over a table.
#pragma once

#include "FrontEnd/Popups/GameStatePauseBase.h"

#include <array>

// Keeps a text item for each pause choice as a member, so that `SetupItem` can hand items out by
// reference beyond its own call.
class GameStatePauseMenu : public GameStatePauseBase
{
public:
    static constexpr EGameState kState = GAMESTATE_PAUSEMENU;

private:
    void OnEnter() override;
    void Select(StateContext& context) override;
    GuiSelectable& SetupItem(EPauseChoice choice, std::wstring_view text) override;

    std::array<FrontEndMenuSelectableText, kNumChoices> m_items;
};
