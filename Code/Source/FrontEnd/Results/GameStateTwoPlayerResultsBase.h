/// What the results of a two-player table and of a two-player minigame share: a row for each, and the winner.
#pragma once

#include "FrontEnd/Results/GameStateResultsBase.h"
#include "FrontEnd/Widgets/FrontEndSheet.h"
#include "Game/LanguageStrings.h"

#include <compare>

class GameStateTwoPlayerResultsBase : public GameStateResultsBase
{
protected:
    /// Sets up all but the headings and the rows, which the screen adds to the sheet. `standing` is greater when the
    /// first player did better.
    void SetupScreen(const Vec3& sheetPosition, std::wstring_view title, std::strong_ordering standing,
                     Quitting quitting);

    FrontEndSheet m_sheet;
};
