/// The list of the themes' minigames, in two columns, each with its lock or medal.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndMedalIcon.h"
#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"

#include <array>

// Each theme has one text and one medal icon, in two arrays sized by kNumThemes, and AddMinigame
// takes one theme at a time. The menu group, the lines, the icons and the back button are all
// members, so they last as long as the state.
class GameStateMinigameSelect : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_MINIGAMESELECT;

private:
    void OnEnter() override;
    void OnButton(StateContext& context, EActionType button) override;
    void Select(StateContext& context) override;

    void AddMinigame(ETableTheme theme);

    FrontEndMenuGroup m_menu;
    std::array<FrontEndMenuSelectableText, kNumThemes> m_names;
    std::array<FrontEndMedalIcon, kNumThemes> m_medals;
    FrontEndMenuBeanButton m_back;
};
