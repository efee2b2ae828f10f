/*
 * Builds one row per table from its lock state: ticks for the objectives and the medal. A choice
 * fades the screen down. OnFadedDown then leaves quitting to the base class, but turns Next into a
 * push of GAMESTATE_ENDOFMODE. OnResume decides whether that state is pushed a second time or this
 * one popped, and m_congratulated carries the progress between these calls.
 */
#include "FrontEnd/Results/GameStateThemeResults.h"

#include "FrontEnd/Results/GameStateEndOfMode.h"
#include "FrontEnd/ScreenTexts.h"
#include "Game/Sounds.h"
#include "Game/StateMachine.h"

namespace
{
constexpr Vec3 kChoicesPosition{100, 80, -2};
constexpr float kChoicePitch = 300.0f;

// The rest is relative to the sheet.
constexpr Vec3 kSheetPosition{150, 340, -2};
constexpr TextLayout kThemeLine{{250, 103, 0}};
constexpr float kHeadingY = 57.0f;
constexpr TextLayout kObjectivesHeading{{45, kHeadingY, 0}};
constexpr Vec3 kMedalHeading{505, 58, 0};
constexpr float kFirstRowY = 5.5f;
constexpr float kRowPitch = 50.5f;
constexpr float kNameX = 30.0f;
constexpr std::array kObjectiveXs = {180.0f, 290.0f, 400.0f};
constexpr float kMedalX = 503.0f;
constexpr float kMedalDrop = 2.0f;

// Reads the mode and the theme from the GameManager on each call, so the answer is for the theme
// being played.
ETableLockState GetLockState(int table)
{
    GameManager& manager = GameManager::GetInstance();
    return manager.GetProgressionManager().GetTableLockState(manager.GetGameMode(), manager.GetTableTheme(), table);
}

/// Whether the goal, the secondary and the tertiary objective were met.
std::array<bool, kObjectiveXs.size()> GetObjectivesMet(int table)
{
    GameManager& manager = GameManager::GetInstance();
    // The ticks are worked out from the medal: bronze stands for the goal alone, silver for the
    // goal and one further objective, gold for all three. Any other state ticks nothing.
    switch (GetLockState(table))
    {
    case LOCKSTATE_BRONZE:
        return {true, false, false};
    case LOCKSTATE_SILVER:
    {
        // A silver won by the secondary objective gives {true, true, false}, any other silver
        // {true, false, true}.
        const bool bySecondary = manager.GetProgressionManager().GetSilverMedalUnlockState(
                                     manager.GetGameMode(), manager.GetTableTheme(), table) == SILVERBY_SECONDARY;
        return {true, bySecondary, !bySecondary};
    }
    case LOCKSTATE_GOLD:
        return {true, true, true};
    default:
        return {};
    }
}
} // namespace

// From the first congratulation on nothing is drawn, so the results do not show again when this
// state resumes just to push or pop.
void GameStateThemeResults::Render(GFX::Renderer& renderer)
{
    if (m_congratulated == Congratulated::NotYet)
        GameStateResultsBase::Render(renderer);
}

void GameStateThemeResults::OnEnter()
{
    // Must be reset on entry, as the value left by an earlier visit would keep Render from
    // drawing.
    m_congratulated = Congratulated::NotYet;
    ShowBackdrop("THEMERESULTS");

    m_sheet.Setup(kSheetPosition);
    m_sheet.AddText(FormatThemeLine(), kThemeLine);
    m_sheet.AddText(GetText(TEXT_OBJECTIVE), kObjectivesHeading);
    for (int objective = 0; objective < std::ssize(kObjectiveXs); ++objective)
        m_sheet.AddText(FormatNumber(objective + 1), {{kObjectiveXs[objective], kHeadingY, 0}});
    m_sheet.AddPicture("MEDAL_COMBO", kMedalHeading);
    for (int table = 0; table < kTablesPerTheme; ++table)
        AddTable(table);
    Show(m_sheet);

    ShowChoices(kChoicesPosition, kChoicePitch, Quitting::Confirmed);
    // The comparison relies on the lock states being ordered, with bronze below silver and gold.
    // The table asked about is the current one, not the whole theme.
    GetChoice(RESULTSCHOICE_NEXT)
        .SetEnabled(GetLockState(GameManager::GetInstance().GetTableNumber()) >= LOCKSTATE_BRONZE);
    HighlightBestChoice();
    ShowHeader(TEXT_THEME_RESULTS);
    ListenTo(ButtonRule::EachInTurn, {ACTIONTYPE_MENU_LEFT, ACTIONTYPE_MENU_RIGHT, ACTIONTYPE_MENU_SELECT});
}

void GameStateThemeResults::Select(StateContext& /*context*/)
{
    PlaySound(SOUND_MENU_FORWARD);
    if (TakeChoice() == RESULTSCHOICE_QUIT)
        PlaySound(SOUND_QUIT);
    FadeDown();
}

// Next does not reach the base class here; the state stays on the stack beneath the
// congratulations and is popped in OnResume.
void GameStateThemeResults::OnFadedDown(StateContext& context)
{
    if (GetContextualReply() == RESULTSCHOICE_NEXT)
        Congratulate(Congratulated::OnTheme);
    else
        GameStateResultsBase::OnFadedDown(context);
}

void GameStateThemeResults::OnResume(StateContext& context)
{
    // With another theme to come, the state goes from OnTheme straight to the pop. After the last
    // theme it goes from OnTheme to OnMode, and the second resume pops it.
    if (m_congratulated == Congratulated::OnTheme && GameManager::GetInstance().GetNextTheme() == THEME_NONE)
        Congratulate(Congratulated::OnMode);
    else
        context.machine->PopState();
}

void GameStateThemeResults::AddTable(int table)
{
    // Rows run downwards: table 0 is at 5.5, table 1 at -45, table 2 at -95.5.
    const float y = kFirstRowY - kRowPitch * static_cast<float>(table);
    m_sheet.AddText(FormatNumbered(TEXT_TABLE, table), {{kNameX, y, -2}});
    const auto met = GetObjectivesMet(table);
    for (std::size_t objective = 0; objective < met.size(); ++objective)
        m_sheet.AddTick(met[objective], {kObjectiveXs[objective], y, -2});
    m_sheet.AddMedal(GetLockState(table), {kMedalX, y - kMedalDrop, -2});
}

void GameStateThemeResults::Congratulate(Congratulated on)
{
    // One GameStateEndOfMode serves both congratulations, so it is told which one is due before it
    // is pushed.
    m_congratulated = on;
    StateMachine::GetInstance().GetGameState<GameStateEndOfMode>().SetForTheme(on == Congratulated::OnTheme);
    Push(GAMESTATE_ENDOFMODE);
}
