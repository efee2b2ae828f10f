/// The summary after a theme's fifth table: each table's medal and objectives, and the way on to the congratulations.
#pragma once

#include "FrontEnd/Results/GameStateResultsBase.h"
#include "FrontEnd/Widgets/FrontEndSheet.h"

class GameStateThemeResults : public GameStateResultsBase
{
public:
    static constexpr EGameState kState = GAMESTATE_THEMERESULTS;

    void Render(GFX::Renderer& renderer) override;

    EResultsChoice GetContextualDirection() const { return GetContextualReply(); }

private:
    /// Which congratulations have been shown so far.
    enum class Congratulated
    {
        NotYet,
        OnTheme,
        OnMode
    };

    void OnEnter() override;
    void OnFadedUp() override { HighlightBestChoice(); }
    void Select(StateContext& context) override;
    void OnFadedDown(StateContext& context) override;
    void OnResume(StateContext& context) override;

    void AddTable(int table);
    void Congratulate(Congratulated on);

    FrontEndSheet m_sheet;
    Congratulated m_congratulated = Congratulated::NotYet;
};
