/// The congratulations on a finished theme or a finished mode, with a count of its medals.
#pragma once

#include "FrontEnd/GameStateFrontEndBase.h"
#include "FrontEnd/Widgets/FrontEndButtonRow.h"
#include "FrontEnd/Widgets/FrontEndPanel.h"
#include "FrontEnd/Widgets/FrontEndSheet.h"

class GameStateEndOfMode : public GameStateFrontEndBase
{
public:
    static constexpr EGameState kState = GAMESTATE_ENDOFMODE;

    void Leave() override;

    /// Makes the next visit one for the theme, not for the whole mode.
    void SetForTheme(bool forTheme) { m_forTheme = forTheme; }

private:
    void OnEnter() override;
    void Select(StateContext& context) override;

    void SetupForTheme();
    void SetupForMode();
    void AddTitles(std::wstring_view finished);
    void AddMedalCounts();

    bool m_forTheme = false;
    FrontEndPanel m_banner;
    FrontEndPanel m_figure;
    FrontEndSheet m_sheet;
    FrontEndButtonRow m_close;
};
