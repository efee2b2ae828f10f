/*
 * Clicks and presses through the main menu, the two players menu, the table grid and the minigame
 * list, and checks which screen follows. A choice that goes through ends in the loading state,
 * where its target, mode, theme and table are compared. The fixture names a profile before a test
 * body runs, because that profile's lock states decide what can be chosen. Tests unlock what they
 * need and then open the screen.
 */
#include "Engine/Sound/SoundSystem.h"
#include "FrontEnd/Menus/GameStateMenu.h"
#include "Tests/FrontEnd/Fixtures/MenuTest.h"
#include "Tests/Support/TestSounds.h"

using testing::ElementsAre;

namespace
{
// Cells 0 to 39 come first, numbered theme * 5 + table, so Back follows them as 40.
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

    // Initialised after the base class is built, so the profile is in place before a test opens
    // its first screen.
    ProgressionManager& m_profile = AddProfile(0, L"ADA");
};
} // namespace

TEST_F(ModeMenus, EachLineStartsItsModeOnceItIsUnlocked)
{
    Start(GAMESTATE_MENU);
    Click(Spots::InMenu(Spots::ROW_GRANDMASTER));
    Click(Spots::InMenu(Spots::ROW_MINIGAMES));
    EXPECT_EQ(GetState(), GAMESTATE_MENU);
    Click(Spots::InMenu(Spots::ROW_OPTIONS));

    // Gold on all 40 arcade tables opens the later modes. Table 13, for example, is theme 2, table
    // 3.
    for (int table = 0; table < kNumThemes * kTablesPerTheme; ++table)
        m_profile.UpdateTableLockState(GAMEMODE_ARCADE, ETableTheme(table / 5), table % 5, LOCKSTATE_GOLD);
    int line = 0;
    // The order of this list must match the first rows of the menu, since the row is only a
    // running count cast to MenuRow.
    for (const EGameMode mode : {GAMEMODE_ARCADE, GAMEMODE_LETTERS, GAMEMODE_DESTROYITEMS, GAMEMODE_GRANDMASTER})
    {
        GoTo(GAMESTATE_MENU);
        Click(Spots::InMenu(static_cast<Spots::MenuRow>(line++)));
        Click(Spots::OnTableGrid(THEME_HALLOWEEN, 0));
        ExpectToLoad(GAMESTATE_TABLE, mode, THEME_HALLOWEEN, 0);
    }
}

TEST_F(ModeMenus, ButtonsSkipLockedLinesAndWrap)
{
    Start(GAMESTATE_MENU);
    Press({kDown, kDown, kDown, kBack});
    EXPECT_EQ(GetHighlightedIndex(), GameStateMenu::ITEM_TWO_PLAYERS);
    // The second move down leaves the options line and the move up returns to it, so Select opens
    // the options.
    Press({kDown, kDown, kUp, kSelect});
    EXPECT_EQ(GetState(), GAMESTATE_OPTIONS);
}

TEST_F(ModeMenus, GoingBackKeepsTheNumberOfPlayersUntilTheMainMenu)
{
    m_profile.UnlockMinigame(THEME_SPACE);
    Start(GAMESTATE_MENU);
    Click(Spots::InMenu(Spots::ROW_TWO_PLAYERS));
    for (const Spots::MenuRow row : {Spots::ROW_ARCADE, Spots::ROW_MINIGAMES})
    {
        Click(Spots::InMenu(row));
        EXPECT_EQ(m_manager.GetNumPlayers(), 2);
        Click(Spots::kBack);
        EXPECT_EQ(GetState(), GAMESTATE_MENUMULTIPLAYER);
    }

    // The count of two survives the way back from the grid and the list, and drops to one only
    // here. The same arcade line then leads back to the main menu.
    Press({kBack});
    EXPECT_EQ(m_manager.GetNumPlayers(), 1);
    Click(Spots::InMenu(Spots::ROW_ARCADE));
    Press({kBack});
    EXPECT_EQ(GetState(), GAMESTATE_MENU);
}

TEST_F(ModeMenus, TheGridChecksTheCellThatItStarts)
{
    m_profile.UpdateTableLockState(GAMEMODE_ARCADE, THEME_SPORTS, 3, LOCKSTATE_UNLOCKED);
    Start(GAMESTATE_MENUCHALLENGE);
    // Presses on one cell and lets go on another, with no Step of its own between the move and the
    // release. The cell under the release has to be the one that is checked: an unlocked start
    // does not help a locked end, nor does a locked start spoil an unlocked end.
    const auto releaseWhileMoving = [this](Spot from, Spot to) {
        PointAt(from);
        m_pointer.Set(ACTIONTYPE_POINTER_SELECT, ControllerInput::kButtonDown);
        Step();
        PointAt(to);
        m_pointer.Set(ACTIONTYPE_POINTER_SELECT, 0);
        Settle();
    };

    releaseWhileMoving(Spots::OnTableGrid(THEME_HALLOWEEN, 0), Spots::OnTableGrid(THEME_PREHISTORIC, 4));
    EXPECT_EQ(GetState(), GAMESTATE_MENUCHALLENGE);
    releaseWhileMoving(Spots::OnTableGrid(THEME_PREHISTORIC, 4), Spots::OnTableGrid(THEME_SPORTS, 3));
    ExpectToLoad(GAMESTATE_TABLE, GAMEMODE_ARCADE, THEME_SPORTS, 3);
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_REFUSED, SOUND_MENU_FORWARD));
}

TEST_F(ModeMenus, TheGridWrapsAndAChoiceCannotSlideOntoALockedTable)
{
    Start(GAMESTATE_MENUCHALLENGE);
    // Each theme is a column, so Left and Right move by 5 and wrap: 0 goes to 35, and 39 to 4.
    // Back lies beyond both ends of a column and remembers which one was left.
    ExpectMoves({{kLeft, 35}, {kUp, kGridBack}, {kUp, 39}, {kRight, 4}, {kDown, kGridBack}, {kDown, 0}});

    m_pad.Set(kSelect, ControllerInput::kButtonDown);
    Step();
    // The release is not stepped alone before the move down, yet the choice must stay on the cell
    // that was pressed.
    m_pad.Set(kSelect, 0);
    Press({kDown});
    ExpectToLoad(GAMESTATE_TABLE, GAMEMODE_ARCADE, THEME_HALLOWEEN, 0);
}

TEST_F(ModeMenus, MinigamesAreInTwoColumnsAndOnlyUnlockedOnesStart)
{
    m_profile.UnlockMinigame(THEME_FACTORY);
    Start(GAMESTATE_MINIGAMESELECT);
    Click(Spots::InMinigameList(THEME_HALLOWEEN));
    Press({kSelect});
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_MENU_FORWARD));

    // Items 0 to 3 form the left column and 4 to 7 the right. Up from 4 runs on to 3, but Down
    // from 3 goes to Back.
    ExpectMoves({{kLeft, 4},
                 {kUp, 3},
                 {kDown, kMinigamesBack},
                 {kRight, kMinigamesBack},
                 {kUp, 7},
                 {kRight, 3},
                 {kDown, kMinigamesBack},
                 {kDown, 0}});

    Click(Spots::InMinigameList(THEME_FACTORY));
    ExpectToLoad(GAMESTATE_MINIGAME, GAMEMODE_MINIGAME, THEME_FACTORY, 0);
}

TEST_F(ModeMenus, TheMusicPlaysUntilATableOrAMinigameIsChosen)
{
    SoundSystem& sound = SoundSystem::GetInstance();
    AddDiscFile(s_pMenuMusicFilename, MakeSound(1024, 100));
    sound.Initialise();
    m_profile.UnlockMinigame(THEME_HALLOWEEN);
    Start(GAMESTATE_LOADING);

    for (const auto& [screen, choice] : {std::pair{GAMESTATE_MENUCHALLENGE, Spots::OnTableGrid(THEME_HALLOWEEN, 0)},
                                         std::pair{GAMESTATE_MINIGAMESELECT, Spots::InMinigameList(THEME_HALLOWEEN)}})
    {
        // The first choice has stopped the music, so the second round also shows that it starts
        // again.
        GoTo(screen);
        EXPECT_TRUE(sound.IsStreamPlaying());
        Click(choice);
        EXPECT_FALSE(sound.IsStreamPlaying());
    }
    sound.Terminate();
}
