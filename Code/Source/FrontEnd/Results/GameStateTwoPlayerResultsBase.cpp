/*
 * Lays out the common part of a two-player result from a title and a comparison of the players.
 * The ordering is turned into a verdict, which joins the title on the sheet; a derived screen then
 * adds its own rows to m_sheet.
 */
#include "FrontEnd/Results/GameStateTwoPlayerResultsBase.h"

#include "FrontEnd/Widgets/MenuArt.h"
#include "Game/Sounds.h"

namespace
{
constexpr Vec3 kChoicesPosition{100, 85, -2};
constexpr float kChoicePitch = 300.0f;

// Relative to the sheet.
constexpr TextLayout kTitle{{250, 100, 0}};
constexpr TextLayout kWinner{{250, -175, -2}};

// Equal gives a draw. With scores 300 and 200 compared first to second, the ordering is greater
// and player 1 wins.
ELanguageStrings GetVerdict(std::strong_ordering standing)
{
    if (std::is_eq(standing))
        return TEXT_DRAW;
    return std::is_gt(standing) ? TEXT_PLAYER_1_WINS : TEXT_PLAYER_2_WINS;
}
} // namespace

void GameStateTwoPlayerResultsBase::SetupScreen(const Vec3& sheetPosition, std::wstring_view title,
                                                std::strong_ordering standing, Quitting quitting)
{
    ShowBackdrop("MULTIPLAYERRESULTS");
    ShowChoices(kChoicesPosition, kChoicePitch, quitting);

    m_sheet.Setup(sheetPosition);
    m_sheet.AddText(title, kTitle);
    m_sheet.AddText(GetText(GetVerdict(standing)), kWinner).Initialise(0, MenuArt::GetLargeFont());
    Show(m_sheet);
    ShowHeader(TEXT_RESULTS);

    ListenTo(ButtonRule::EachInTurn, {ACTIONTYPE_MENU_SELECT, ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT});
    PlaySound(SOUND_FANFARE);
}
