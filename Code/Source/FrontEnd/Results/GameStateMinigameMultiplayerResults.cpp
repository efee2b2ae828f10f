/*
 * Lays out the comparison of two players after a minigame. SetupScreen comes first, since the
 * steps after it work on the choices, the current menu and the sheet. One row for each player then
 * follows under the headings.
 */
#include "FrontEnd/Results/GameStateMinigameMultiplayerResults.h"

#include "FrontEnd/ScreenTexts.h"

namespace
{
// All but the first are relative to the sheet.
constexpr Vec3 kSheetPosition{150, 343, -2};
constexpr TextLayout kPlayerHeading{{-20, 46, 0}};
constexpr TextLayout kAmountHeading{{300, 46, 0}};
constexpr Vec3 kMedalHeading{525, 45, 0};
constexpr float kFirstRowY = -4.0f;
constexpr float kRowPitch = 53.0f;
constexpr float kNameX = -10.0f;
constexpr float kAmountX = 300.0f;
constexpr float kMedalX = 520.0f;
} // namespace

void GameStateMinigameMultiplayerResults::OnEnter()
{
    // Bean counts of 12 and 9 compare as greater, which speaks for the first player; equal counts
    // compare as equal.
    SetupScreen(kSheetPosition, FormatThemeLine(), m_players[0].grabbed <=> m_players[1].grabbed, Quitting::Confirmed);

    const bool offersNext = GameManager::GetInstance().IsNextMinigameUnlocked();
    GetChoice(RESULTSCHOICE_NEXT).SetHighlightable(offersNext);
    GetChoice(RESULTSCHOICE_NEXT).SetActive(offersNext);
    // With no next minigame unlocked the highlight starts on quit, not on retry.
    GetCurrentMenu()->HighlightIndex(offersNext ? RESULTSCHOICE_NEXT : RESULTSCHOICE_QUIT);

    m_sheet.AddText(GetText(TEXT_PLAYER), kPlayerHeading);
    m_sheet.AddText(GetText(TEXT_BEANS_GRABBED), kAmountHeading);
    m_sheet.AddPicture("MEDAL_COMBO", kMedalHeading);
    for (int player = 0; player < kMaxPlayers; ++player)
        AddPlayer(player);
}

void GameStateMinigameMultiplayerResults::AddPlayer(int player)
{
    const PlayerResult& outcome = m_players[player];
    // The first player's row lies at -4, the second's at -4 - 53 = -57.
    const float y = kFirstRowY - kRowPitch * static_cast<float>(player);
    m_sheet.AddText(FormatNumbered(TEXT_PLAYER, player), {{kNameX, y, -2}});
    m_sheet.AddText(FormatText(GetText(TEXT_GRABBED_OF_TOTAL), outcome.grabbed, m_beansAtStart), {{kAmountX, y, -2}});
    m_sheet.AddMedal(GetMedal(outcome.result), {kMedalX, y, -2});
}
