#include "Engine/Sound/SoundSystem.h"
#include "FrontEnd/Menus/GameStateMenu.h"
#include "Tests/FrontEnd/MenuTest.h"
#include "Tests/Support/SoundFiles.h"

using testing::ElementsAre;

namespace
{
constexpr Spot GetLine(int item)
{
    return {300, 390 - 44 * item};
}

constexpr Spot GetCell(int theme, int table)
{
    return {289 + 55 * theme, 384 - 48 * table};
}

constexpr int kGridBack = 40;
constexpr int kMinigamesBack = 8;

class ModeMenus : public MenuTest
{
protected:
    void ExpectToLoad(EGameState target, EGameMode mode, ETableTheme theme, int table)
    {
        EXPECT_EQ(GetState(), GAMESTATE_LOADING);
        EXPECT_EQ(m_machine.GetStateContext().loadTarget, target);
        EXPECT_EQ(m_manager.GetGameMode(), mode);
        EXPECT_EQ(m_manager.GetTableTheme(), theme);
        EXPECT_EQ(m_manager.GetTableNumber(), table);
    }

    ProgressionManager& m_profile = AddProfile(0, L"ADA");
};
} // namespace

TEST_F(ModeMenus, EachLineStartsItsModeOnceItIsUnlocked)
{
    Start(GAMESTATE_MENU);
    Click(GetLine(GameStateMenu::ITEM_GRANDMASTER));
    Click(GetLine(GameStateMenu::ITEM_MINIGAMES));
    EXPECT_EQ(GetState(), GAMESTATE_MENU);
    Click(GetLine(GameStateMenu::ITEM_OPTIONS));

    for (int table = 0; table < kNumThemes * kTablesPerTheme; ++table)
        m_profile.UpdateTableLockState(GAMEMODE_ARCADE, ETableTheme(table / 5), table % 5, LOCKSTATE_GOLD);
    int line = 0;
    for (const EGameMode mode : {GAMEMODE_ARCADE, GAMEMODE_LETTERS, GAMEMODE_DESTROYITEMS, GAMEMODE_GRANDMASTER})
    {
        GoTo(GAMESTATE_MENU);
        Click(GetLine(line++));
        Click(GetCell(0, 0));
        ExpectToLoad(GAMESTATE_TABLE, mode, THEME_HALLOWEEN, 0);
    }
}

TEST_F(ModeMenus, ButtonsSkipLockedLinesAndWrap)
{
    Start(GAMESTATE_MENU);
    Press({kDown, kDown, kDown, kBack});
    EXPECT_EQ(GetHighlightedIndex(), GameStateMenu::ITEM_TWO_PLAYERS);
    Press({kDown, kDown, kUp, kSelect});
    EXPECT_EQ(GetState(), GAMESTATE_OPTIONS);
}

TEST_F(ModeMenus, GoingBackKeepsTheNumberOfPlayersUntilTheMainMenu)
{
    m_profile.UnlockMinigame(THEME_SPACE);
    Start(GAMESTATE_MENU);
    Click(GetLine(GameStateMenu::ITEM_TWO_PLAYERS));
    for (const int item : {GameStateMenu::ITEM_ARCADE, GameStateMenu::ITEM_MINIGAMES})
    {
        Click(GetLine(item));
        EXPECT_EQ(m_manager.GetNumPlayers(), 2);
        Click(kBackBean);
        EXPECT_EQ(GetState(), GAMESTATE_MENUMULTIPLAYER);
    }

    Press({kBack});
    EXPECT_EQ(m_manager.GetNumPlayers(), 1);
    Click(GetLine(GameStateMenu::ITEM_ARCADE));
    Press({kBack});
    EXPECT_EQ(GetState(), GAMESTATE_MENU);
}

TEST_F(ModeMenus, TheGridChecksTheCellThatItStarts)
{
    m_profile.UpdateTableLockState(GAMEMODE_ARCADE, THEME_SPORTS, 3, LOCKSTATE_UNLOCKED);
    Start(GAMESTATE_MENUCHALLENGE);
    const auto releaseWhileMoving = [this](Spot from, Spot to) {
        PointAt(from);
        m_pointer.Set(ACTIONTYPE_POINTER_SELECT, ControllerInput::kButtonDown);
        Step();
        PointAt(to);
        m_pointer.Set(ACTIONTYPE_POINTER_SELECT, 0);
        Settle();
    };

    releaseWhileMoving(GetCell(0, 0), GetCell(7, 4));
    EXPECT_EQ(GetState(), GAMESTATE_MENUCHALLENGE);
    releaseWhileMoving(GetCell(7, 4), GetCell(2, 3));
    ExpectToLoad(GAMESTATE_TABLE, GAMEMODE_ARCADE, THEME_SPORTS, 3);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_REFUSED, SOUND_MENU_FORWARD));
}

TEST_F(ModeMenus, TheGridWrapsAndAChoiceCannotSlideOntoALockedTable)
{
    Start(GAMESTATE_MENUCHALLENGE);
    const std::pair<EActionType, int> moves[] = {{kLeft, 35}, {kUp, kGridBack},   {kUp, 39},
                                                 {kRight, 4}, {kDown, kGridBack}, {kDown, 0}};
    for (const auto& [button, index] : moves)
    {
        Press({button});
        EXPECT_EQ(GetHighlightedIndex(), index);
    }

    m_pad.Set(kSelect, ControllerInput::kButtonDown);
    Step();
    m_pad.Set(kSelect, 0);
    Press({kDown});
    ExpectToLoad(GAMESTATE_TABLE, GAMEMODE_ARCADE, THEME_HALLOWEEN, 0);
}

TEST_F(ModeMenus, MinigamesAreInTwoColumnsAndOnlyUnlockedOnesStart)
{
    m_profile.UnlockMinigame(THEME_FACTORY);
    Start(GAMESTATE_MINIGAMESELECT);
    Click({200, 405});
    Press({kSelect});
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_FORWARD));

    const std::pair<EActionType, int> moves[] = {
        {kLeft, 4}, {kUp, 3},    {kDown, kMinigamesBack}, {kRight, kMinigamesBack},
        {kUp, 7},   {kRight, 3}, {kDown, kMinigamesBack}, {kDown, 0}};
    for (const auto& [button, index] : moves)
    {
        Press({button});
        EXPECT_EQ(GetHighlightedIndex(), index);
    }

    Click({550, 325});
    ExpectToLoad(GAMESTATE_MINIGAME, GAMEMODE_MINIGAME, THEME_FACTORY, 0);
}

TEST_F(ModeMenus, TheMusicPlaysUntilATableOrAMinigameIsChosen)
{
    SoundSystem& sound = SoundSystem::GetInstance();
    AddDiscFile(s_pMenuMusicFilename, MakeSound(1024, 100));
    sound.Initialise();
    m_profile.UnlockMinigame(THEME_HALLOWEEN);
    Start(GAMESTATE_LOADING);

    for (const auto& [screen, choice] :
         {std::pair{GAMESTATE_MENUCHALLENGE, GetCell(0, 0)}, std::pair{GAMESTATE_MINIGAMESELECT, Spot{200, 405}}})
    {
        GoTo(screen);
        EXPECT_TRUE(sound.IsStreamPlaying());
        Click(choice);
        EXPECT_FALSE(sound.IsStreamPlaying());
    }
    sound.Terminate();
}
