/*
 * Builds a closing screen that names what was finished and counts the bronze, silver and gold
 * medals won in it. One flag, m_forTheme, steers the whole visit: it picks the headings, the
 * figure and the medal query, so it has to be set before the state is entered. OnEnter fills
 * m_sheet through the setup methods and then shows it next to a single button. Select only sounds
 * and starts the fade down; what follows the fade is left to the base class.
 */
#include "FrontEnd/Results/GameStateEndOfMode.h"

#include "FrontEnd/ScreenTexts.h"
#include "Game/Sounds.h"

namespace
{
constexpr std::string_view kBannerTiles[] = {"LARGEBANNER_0_0", "LARGEBANNER_0_1", "LARGEBANNER_0_2",
                                             "LARGEBANNER_0_3"};
constexpr Vec3 kBannerPosition{0, 600, 0};
constexpr TextLayout kBannerText{{400, 540, -2}};
constexpr TextLayout kTitle{{400, 450, -1}, 600};
constexpr TextLayout kSubtitle{{400, 400, -1}, 650};
constexpr TextLayout kExtraLine{{400, 75, -3}, 460};
constexpr std::string_view kThemeFigure[] = {"ZWCONGRATSDUDE"};
constexpr std::string_view kModeFigure[] = {"ZWDANCEDUDE"};
constexpr Vec3 kFigurePosition{510, 375, -1};
constexpr BeanLayout kClose[] = {{FrontEndMenuBeanButton::FORWARD, {695, 75, -1}}};

struct MedalRow
{
    ETableLockState medal;
    std::string_view picture;
    float y;
};

constexpr MedalRow kMedalRows[] = {{LOCKSTATE_BRONZE, "MEDAL_BRONZE_CONGRATS", 180},
                                   {LOCKSTATE_SILVER, "MEDAL_SILVER_CONGRATS", 250},
                                   {LOCKSTATE_GOLD, "MEDAL_GOLD_CONGRATS", 320}};
constexpr float kMedalX = 300.0f;
constexpr float kCountX = 370.0f;
} // namespace

void GameStateEndOfMode::Leave()
{
    // The flag holds for one visit. Without this reset a mode finished after a theme would be
    // announced as a theme.
    m_forTheme = false;
    GameStateFrontEndBase::Leave();
}

void GameStateEndOfMode::OnEnter()
{
    ShowBackdrop("CONGRATULATIONS");
    m_sheet.Setup();
    // Both branches and AddMedalCounts add to m_sheet, so they come after its Setup.
    if (m_forTheme)
        SetupForTheme();
    else
        SetupForMode();
    AddMedalCounts();
    Show(m_sheet);

    m_close.Setup(kClose);
    m_close.SetSelectedAnimation(kStrongPulse);
    // The row has one button, so index 0 is the whole menu and left and right are not listened
    // for.
    m_close.HighlightIndex(0);
    Show(m_close);
    m_figure.Setup(m_forTheme ? kThemeFigure : kModeFigure, kFigurePosition);
    Show(m_figure);

    SetCurrentMenu(&m_close);
    ListenTo(ButtonRule::FirstOnly, {ACTIONTYPE_MENU_SELECT});
}

void GameStateEndOfMode::Select(StateContext& /*context*/)
{
    PlaySound(SOUND_MENU_FORWARD);
    FadeDown();
}

void GameStateEndOfMode::SetupForTheme()
{
    const GameManager& manager = GameManager::GetInstance();
    ShowHeader(TEXT_THEME_COMPLETE);
    AddTitles(Helper_GetThemeNameStringPtr(manager.GetTableTheme()));
    // After the last theme there is nothing to unlock, and the extra line stays empty.
    if (manager.GetNextTheme() != THEME_NONE)
        m_sheet.AddText(Helper_WStringToUpperCase(GetText(TEXT_NEXT_THEME_UNLOCKED)), kExtraLine);
    PlaySound(SOUND_FANFARE);
}

void GameStateEndOfMode::SetupForMode()
{
    GameManager& manager = GameManager::GetInstance();
    const EGameMode mode = manager.GetGameMode();
    // The letters mode is named by its own text here instead of by GetModeName.
    const wchar_t* name = GetText(mode == GAMEMODE_LETTERS ? TEXT_COLLECT_LETTERS : GetModeName(mode));

    m_banner.Setup(kBannerTiles, kBannerPosition);
    Show(m_banner);
    m_sheet.AddText(Helper_WStringToUpperCase(name), kBannerText);
    AddTitles(name);
    // The line needs both a finished arcade mode and a profile in which grand master is no longer
    // locked. It shares its place with the theme's extra line, which a mode visit does not add.
    if (mode == GAMEMODE_ARCADE && !manager.GetProgressionManager().IsGrandMasterLocked())
        m_sheet.AddText(GetText(TEXT_GRANDMASTER_UNLOCKED), kExtraLine);
    PlaySound(SOUND_MODE_COMPLETE);
}

void GameStateEndOfMode::AddTitles(std::wstring_view finished)
{
    m_sheet.AddText(Helper_WStringToUpperCase(GetText(TEXT_CONGRATULATIONS)), kTitle);
    // Upper case is applied after joining, so it covers the name too: "Arcade" and "completed"
    // would give "ARCADE COMPLETED".
    m_sheet.AddText(Helper_WStringToUpperCase(FormatText(L"%ls %ls", finished, GetText(TEXT_COMPLETED))), kSubtitle);
}

void GameStateEndOfMode::AddMedalCounts()
{
    GameManager& manager = GameManager::GetInstance();
    const ProgressionManager& profile = manager.GetProgressionManager();
    for (const MedalRow& row : kMedalRows)
    {
        // A theme's count is narrowed by game mode and theme, a mode's count by game mode alone.
        const int count =
            m_forTheme ? profile.GetThemeAmountOfMedals(manager.GetGameMode(), manager.GetTableTheme(), row.medal)
                       : profile.GetModeAmountOfMedals(manager.GetGameMode(), row.medal);
        m_sheet.AddPicture(row.picture, {kMedalX, row.y, -2});
        m_sheet.AddText(FormatText(L" x %d ", count), LeftAligned({kCountX, row.y, -2}));
    }
}
