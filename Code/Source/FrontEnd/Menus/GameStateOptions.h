/// The options menu. The screens behind it store their changes as they are left, and this one saves them when the
/// player leaves it.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"

#include <array>

class GameStateOptions : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_OPTIONS;

    enum EItem : int
    {
        ITEM_SOUND,
        ITEM_CREDITS,
        ITEM_PROFILES,
        ITEM_LANGUAGE,
        ITEM_BACK
    };

private:
    void OnEnter() override;
    void Select(StateContext& context) override;
    void OnFadedDown(StateContext& context) override;
    void OnResume(StateContext& context) override;

    void LayOut(EItem highlighted);

    FrontEndMenuGroup m_menu;
    std::array<FrontEndMenuSelectableText, ITEM_BACK> m_lines;
    FrontEndMenuBeanButton m_back;
};
