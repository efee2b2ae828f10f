/*
 * Ranks two players' results at a table and lays them out in one row each. OnEnter passes the
 * ordering from Compare to SetupScreen, then fills the sheet from the same stored results. The
 * game mode decides whether a value is points or time, and it has to be read the same way for
 * ranking and for display.
 */
#include "FrontEnd/Results/GameStateMultiplayerResults.h"

#include "FrontEnd/ScreenTexts.h"

namespace
{
// All but the first are relative to the sheet.
constexpr Vec3 kSheetPosition{155, 343, -2};
constexpr float kHeadingY = 46.0f;
constexpr std::array kColumnHeadingXs = {163.0f, 245.0f, 400.0f};
constexpr Vec3 kMedalHeading{548, 45, 0};
constexpr float kFirstRowY = -4.0f;
constexpr float kRowPitch = 55.0f;
constexpr float kNameX = -5.0f;
constexpr float kPrimaryX = 160.0f;
constexpr float kSecondaryX = 239.0f;
constexpr float kValueX = 404.0f;
constexpr float kMedalX = 548.0f;

/// All the ways of not reaching the goal rank alike, below any medal.
int GetRank(ETableResult result)
{
    constexpr int kFailed = -1;
    // Results past TABLERESULT_GOLD collapse to -1, so two different failures tie and are settled
    // by the value. This counts on the enum listing the medals in rising order.
    return result > TABLERESULT_GOLD ? kFailed : result;
}
} // namespace

std::strong_ordering GameStateMultiplayerResults::Compare(const PlayerResult& first, const PlayerResult& second,
                                                          EGameMode mode)
{
    if (GetRank(first.result) != GetRank(second.result))
        return GetRank(first.result) <=> GetRank(second.result);
    // More points win, but less time does, so the operands swap for times: 60000 ms against 75000
    // ms compares 75000 with 60000 and comes out greater for the first player.
    return IsCupMode(mode) ? first.value <=> second.value : second.value <=> first.value;
}

void GameStateMultiplayerResults::OnEnter()
{
    const EGameMode mode = GameManager::GetInstance().GetGameMode();
    SetupScreen(kSheetPosition, FormatText(L"%ls %ls", FormatThemeLine(), FormatTableLine()),
                Compare(m_players[0], m_players[1], mode), Quitting::AtOnce);
    HighlightBestChoice();

    m_sheet.AddText(GetText(TEXT_OBJECTIVE), {{0, kHeadingY, 0}});
    for (int column = 0; column < std::ssize(kColumnHeadingXs); ++column)
        m_sheet.AddText(FormatNumber(column + 1), {{kColumnHeadingXs[column], kHeadingY, 0}});
    m_sheet.AddPicture("MEDAL_COMBO", kMedalHeading);
    for (int player = 0; player < kMaxPlayers; ++player)
        AddPlayer(player, mode);
}

void GameStateMultiplayerResults::AddPlayer(int player, EGameMode mode)
{
    const PlayerResult& outcome = m_players[player];
    const bool failed = outcome.result == TABLERESULT_FAILED_HOPPER || outcome.result == TABLERESULT_FAILED_TIME;
    const ETableLockState medal = GetMedal(outcome.result);
    // The rows lie at -4 and at -4 - 55 = -59.
    const float y = kFirstRowY - kRowPitch * static_cast<float>(player);

    m_sheet.AddText(FormatNumbered(TEXT_PLAYER, player), {{kNameX, y, -2}});
    m_sheet.AddTick(medal >= LOCKSTATE_BRONZE, {kPrimaryX, y, -2});
    // A silver or gold medal implies the secondary objective. A failed player has no medal to
    // infer it from, so the stored flag is used.
    m_sheet.AddTick(failed ? outcome.secondaryMet : medal >= LOCKSTATE_SILVER, {kSecondaryX, y, -2});
    m_sheet.AddText(IsCupMode(mode) ? FormatNumber(outcome.value) : Helper_FormatClock(Time(outcome.value)),
                    {{kValueX, y, -3}});
    if (!failed)
        m_sheet.AddMedal(medal, {kMedalX, y, -2});
}
