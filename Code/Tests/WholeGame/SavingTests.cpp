/*
 * Checks that what the player changes survives every way of ending the program, and that a failed
 * or interrupted write leaves a whole file. As a rule a forked child plays and ends, and a second
 * process then starts the game from the same save folder, so that only the file can carry anything
 * across. Faults are put into the save memory through a hook that counts its steps. The last tests
 * win tables and a minigame by autoplay and end the program on the results screens.
 */
#include "Console/NAND.h"
#include "Console/WPAD.h"
#include "Engine/Sound/SoundSystem.h"
#include "FrontEnd/Menus/GameStateOptions.h"
#include "Game/GameManager.h"
#include "Tests/WholeGame/Fixtures/WholeGameTest.h"
#include "Tools/Autoplay/Autoplayer.h"

#include <unistd.h>

namespace
{
using Console::ExitReason;

/// Long enough for the Home menu to open.
constexpr int kHomeMenuFrames = 30;
/// Long enough for a save that is under way to end, and the Home menu to fade out.
constexpr int kFramesToEnd = 240;

/// A way that the player can end the program, whatever the game is doing.
struct WayOut
{
    const char* name;
    std::function<void(Playtest&)> take;
    ExitReason reason;
};

// Waits between tap and click, or the click would come before the menu is open.
void ChooseInHomeMenu(Playtest& game, Spots::Spot choice)
{
    game.Tap(WPAD_HOME);
    game.Frames(kHomeMenuFrames);
    game.Click(choice.x, choice.y);
}

const WayOut kWaysOut[] = {
    {"power", [](Playtest& game) { game.GetHost().PressPower(); }, ExitReason::Shutdown},
    {"reset", [](Playtest& game) { game.GetHost().PressReset(); }, ExitReason::Restart},
    {"the Home menu's Quit", [](Playtest& game) { ChooseInHomeMenu(game, Spots::kHomeQuit); },
     ExitReason::ReturnToMenu},
    {"the Home menu's Restart", [](Playtest& game) { ChooseInHomeMenu(game, Spots::kHomeRestart); },
     ExitReason::Restart},
};

// Relies on power being the first entry above.
const WayOut& kPower = kWaysOut[0];

/// Open, write and close, and the host's five steps inside the close.
constexpr int kWriteSteps = 8;

// Makes the step report that the memory is full.
int FailTheStep()
{
    return NAND_RESULT_FULL;
}

// Ends the child with the status that InOwnProcess takes for a pass, skipping whatever checks come
// after. The return type is there only to fit the hook.
int KillTheProgram()
{
    _exit(EXIT_SUCCESS);
}

// The profile in slot 0, which the tests read both in the running game and after a new start.
ProgressionManager& GetProfile()
{
    return GameManager::GetInstance().GetProgressionManager(0);
}

class Saving : public WholeGameTest
{
protected:
    /// From the main menu; the game is left in the options.
    bool ChangeVolumes()
    {
        if (!Go().Choose(Spots::InMenu(Spots::ROW_OPTIONS), GAMESTATE_OPTIONS) ||
            !Go().Choose(Spots::InOptions(GameStateOptions::ITEM_SOUND), GAMESTATE_SOUNDANDMUSIC))
            return false;
        // One click each, in opposite directions; the tests expect both volumes to stand at 0.8
        // afterwards.
        Click(Spots::kEffectsDown);
        Click(Spots::kMusicUp);
        return Go().Choose(Spots::kForward, GAMESTATE_OPTIONS);
    }

    // The result is dropped on purpose: with a fault in the write the menu is not reached, and the
    // caller checks where the game is instead.
    void SaveFromOptions() { Go().Choose(Spots::kBack, GAMESTATE_MENU); }

    /// Runs the save, calling `interfere` at one of the save memory's steps. True if that step was reached.
    static bool SaveWithFaultAt(int faultyStep, const std::function<int()>& interfere,
                                const std::function<void()>& save)
    {
        int step = 0;
        // Steps count from zero. With faultyStep 2, the first two calls pass, the third
        // interferes, and later ones pass again, so a single step fails in each run.
        NANDSetFaultHook(
            [&](NANDStep, std::string_view) { return step++ == faultyStep ? interfere() : NAND_RESULT_OK; });
        save();
        // The hook refers to the local counter, so it must be gone before this function returns.
        NANDSetFaultHook({});
        return step > faultyStep;
    }

    /// Takes the way out, and expects the program to have ended by it.
    void Leave(const WayOut& way)
    {
        way.take(Game());
        // The exit reason is read only after these frames, which leave time for a last write.
        Game().Frames(kFramesToEnd);
        EXPECT_EQ(Game().GetExitReason(), way.reason);
    }

    /// Starts the game again, as far as reading the save file, in a process of its own.
    void StartAgainAndExpect(const std::function<void()>& expectations)
    {
        // A fresh process is needed because a process can switch on only once; the caller may have
        // done so already.
        InOwnProcess([&] {
            SwitchOn();
            ASSERT_GETS_THERE(Go().GoToTitle());
            expectations();
        });
    }
};

// The child makes all the changes and this process, which has not switched on yet, reads them
// back.
TEST_F(Saving, VolumesLanguageAndProfilesAreThereAtTheNextStart)
{
    InOwnProcess([&] {
        SwitchOn();
        ASSERT_GETS_THERE(Go().GoToProfiles());
        ASSERT_GETS_THERE(CreateProfile(0));
        ASSERT_GETS_THERE(ChangeVolumes());
        ASSERT_GETS_THERE(Go().Choose(Spots::InOptions(GameStateOptions::ITEM_LANGUAGE), GAMESTATE_LANGUAGESELECT));
        Click(Spots::kNextLanguage);
        ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_OPTIONS));
        ASSERT_GETS_THERE(Go().Choose(Spots::InOptions(GameStateOptions::ITEM_CREDITS), GAMESTATE_CREDITS));
        ASSERT_GETS_THERE(Go().Choose(Spots::kBack, GAMESTATE_OPTIONS));
        ASSERT_GETS_THERE(Go().Choose(Spots::InOptions(GameStateOptions::ITEM_PROFILES), GAMESTATE_PROFILESELECT));
        // Slot 1 stays empty between the two, so a profile that came back in the wrong slot would
        // show.
        ASSERT_GETS_THERE(CreateProfile(2, GAMESTATE_OPTIONS));
        // Leaving the options for the menu is what writes the file.
        ASSERT_GETS_THERE(Go().Choose(Spots::kBack, GAMESTATE_MENU));
    });

    SwitchOn();
    ASSERT_GETS_THERE(Go().GoToTitle());
    EXPECT_EQ(Language::GetInstance().GetCurrentLanguage(), LANGUAGES_FRENCH);
    EXPECT_FLOAT_EQ(SoundSystem::GetInstance().GetSampleVolume(), 0.8f);
    EXPECT_FLOAT_EQ(SoundSystem::GetInstance().GetStreamVolume(), 0.8f);
    for (const int slot : {0, 1, 2})
        EXPECT_STREQ(GameManager::GetInstance().GetProgressionManager(slot).GetPlayerName(), slot == 1 ? L"" : L"Z");
}

TEST_F(Saving, ADamagedFileIsLeftAloneAndTheGameGoesOnWithoutIt)
{
    // One block of a repeated byte, which the game has to refuse as a save.
    const std::vector<std::uint8_t> damaged(NAND_BLOCK_SIZE, 0x5A);
    WriteHostFile(GetSavePath(), damaged);
    SwitchOn();
    // Allows up to 3600 frames, a minute, for the message about the file to appear.
    ASSERT_GETS_THERE(Game().Until(GAMESTATE_YESNOPOPUP, 60 * 60) && Go().Await(GAMESTATE_YESNOPOPUP));
    ASSERT_GETS_THERE(Go().Choose(Spots::kMessageOk, GAMESTATE_LANGUAGESELECT));
    ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_TITLE));
    ASSERT_GETS_THERE(Go().Choose(Spots::kMiddle, GAMESTATE_PROFILESELECT));
    // Making a profile would normally save, and so would the power going off; neither may touch
    // the damaged file.
    ASSERT_GETS_THERE(CreateProfile(0));
    Leave(kPower);
    EXPECT_EQ(ReadHostFile(GetSavePath()), damaged);
}

// This process stays in the options with unsaved volumes, and every child is forked from that same
// moment. For each of two saves and eight steps, one child has the step fail and another is killed
// at it, 32 children in all. After each, the file must equal the old or the new one, byte for
// byte.
TEST_F(Saving, AFailureOrAKillAtAnyStepLeavesTheOldFileOrTheNewAndIsNeverTakenForSuccess)
{
    ASSERT_GETS_THERE(StartAtMenu());
    ASSERT_GETS_THERE(ChangeVolumes());
    const std::vector<std::uint8_t> before = ReadHostFile(GetSavePath());
    // Saves in a child to learn what the new file looks like, while this process keeps its changes
    // unsaved.
    InOwnProcess([&] { ASSERT_GETS_THERE(Go().Choose(Spots::kBack, GAMESTATE_MENU)); });
    const std::vector<std::uint8_t> after = ReadHostFile(GetSavePath());
    // If both were the same, the comparisons below would prove little.
    ASSERT_NE(before, after);

    struct Save
    {
        const char* name;
        std::function<void()> run;
        /// Where a failed write leaves the game. The last one ends the program all the same.
        EGameState afterFailure;
    };
    // The closures work on the fixture, and each child has its own copy of it.
    const Save saves[] = {{"the save screen's", [&] { SaveFromOptions(); }, GAMESTATE_PROFILESAVE},
                          {"the last, as the power goes off", [&] { Leave(kPower); }, GAMESTATE_OPTIONS}};
    for (const Save& save : saves)
    {
        for (int step = 0; step < kWriteSteps; ++step)
        {
            SCOPED_TRACE(testing::Message() << save.name << " write, step " << step);
            // The child before may have left the new file, so each one starts from the old.
            WriteHostFile(GetSavePath(), before);
            InOwnProcess([&] {
                // A step that is never reached fails the test, as it would have tried nothing.
                ASSERT_TRUE(SaveWithFaultAt(step, FailTheStep, save.run));
                // The game must stay on a screen that shows the save as not done, rather than go
                // on to the menu.
                EXPECT_EQ(Playtest::GetState(), save.afterFailure);
            });
            EXPECT_THAT(ReadHostFile(GetSavePath()), testing::AnyOf(before, after));

            WriteHostFile(GetSavePath(), before);
            InOwnProcess([&] {
                // Reaching the step ends the process there, so the line after this runs only if
                // the step never came.
                SaveWithFaultAt(step, KillTheProgram, save.run);
                FAIL() << "the program was not killed";
            });
            EXPECT_THAT(ReadHostFile(GetSavePath()), testing::AnyOf(before, after));
        }
    }
    // Step 8 would be the ninth. This save runs in the test's own process and goes through, which
    // does no harm as nothing follows it.
    EXPECT_FALSE(SaveWithFaultAt(kWriteSteps, FailTheStep, saves[0].run)) << "a save has more steps than were tried";
}

TEST_F(Saving, OptionsThatHaveNotBeenSavedYetAreWrittenWhenThePowerGoesOff)
{
    InOwnProcess([&] {
        ASSERT_GETS_THERE(StartAtMenu());
        ASSERT_GETS_THERE(ChangeVolumes());
        // The options are never left for the menu, so only the write at power-off can have saved
        // the volumes.
        Leave(kPower);
    });
    StartAgainAndExpect([] {
        EXPECT_FLOAT_EQ(SoundSystem::GetInstance().GetSampleVolume(), 0.8f);
        EXPECT_FLOAT_EQ(SoundSystem::GetInstance().GetStreamVolume(), 0.8f);
    });
}

/// The name entry leads straight to the save screen, which holds the press until it has written the file.
TEST_F(Saving, ANewProfileIsThereAfterThePowerGoesOffAsItIsMade)
{
    InOwnProcess([&] {
        SwitchOn();
        ASSERT_GETS_THERE(Go().GoToProfiles());
        ASSERT_GETS_THERE(Go().Choose(Spots::OnProfileSlot(1), GAMESTATE_YESNOPOPUP) &&
                          Go().Choose(Spots::kYes, GAMESTATE_PROFILECREATE));
        Click(Spots::kKeyZ);
        // A plain click, where CreateProfile would wait for the next screen and give the write
        // time to finish before the power goes.
        Click(Spots::kForward);
        Leave(kPower);
    });
    StartAgainAndExpect(
        [] { EXPECT_STREQ(GameManager::GetInstance().GetProgressionManager(1).GetPlayerName(), L"Z"); });
}

/// The chooser keeps a deletion in memory until it is left, so the power can go off in between.
TEST_F(Saving, ADeletedProfileIsGoneAfterThePowerGoesOffOnTheChooser)
{
    Navigator::PrepareSave(m_options.saveFolder, Navigator::MakeOpenProfile());
    InOwnProcess([&] {
        SwitchOn();
        ASSERT_GETS_THERE(Go().GoToProfiles());
        ASSERT_GETS_THERE(Go().Choose(Spots::OnDeleteBean(0), GAMESTATE_YESNOPOPUP) &&
                          Go().Choose(Spots::kYes, GAMESTATE_PROFILESELECT));
        // Shows that the deletion took effect in memory; otherwise the check after the restart
        // could not tell which part had failed.
        ASSERT_STREQ(GetProfile().GetPlayerName(), L"");
        Leave(kPower);
    });
    StartAgainAndExpect([] { EXPECT_STREQ(GetProfile().GetPlayerName(), L""); });
}

TEST_F(Saving, ARunThatChangesNothingWritesNothingHoweverItEnds)
{
    Navigator::PrepareSave(m_options.saveFolder, Navigator::MakeOpenProfile());
    const std::vector<std::uint8_t> before = ReadHostFile(GetSavePath());
    // Equal bytes alone would not betray a file that was written again with the same contents.
    const auto writtenAt = std::filesystem::last_write_time(GetSavePath());
    for (const WayOut& way : kWaysOut)
    {
        SCOPED_TRACE(way.name);
        InOwnProcess([&] {
            SwitchOn();
            ASSERT_GETS_THERE(Go().GoToMenu());
            ASSERT_GETS_THERE(Go().Choose(Spots::InMenu(Spots::ROW_OPTIONS), GAMESTATE_OPTIONS));
            Leave(way);
        });
        EXPECT_EQ(ReadHostFile(GetSavePath()), before);
        EXPECT_EQ(std::filesystem::last_write_time(GetSavePath()), writtenAt);
    }
}

// Holds the ways to each results screen apart from the parameterized class below, because
// ResultsCase needs pointers to these methods before that class can be declared. They are public
// so that the list of cases can take their addresses.
class ResultScreens : public Saving
{
public:
    void ShowTableResults() { WinTable(THEME_HALLOWEEN, 0); }

    void ShowMinigameResults()
    {
        ASSERT_GETS_THERE(Go().OpenMinigame(THEME_HALLOWEEN) && Go().StartPlay());
        // The game is really played to a medal, so that the medal is recorded by the same path as
        // a player's.
        ASSERT_THAT(Autoplay(Game(), Ambition::Win), kAnyMedal);
        ASSERT_GETS_THERE(Go().Await(GAMESTATE_MINIGAMERESULTS));
    }

    void ShowThemeResults()
    {
        // Winning the theme's last table makes forward lead to the theme's results.
        ASSERT_NO_FATAL_FAILURE(WinTable(THEME_HALLOWEEN, kTablesPerTheme - 1));
        ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_THEMERESULTS));
    }

    /// The first player wins, and the second loses a table that cannot be won by accident.
    void ShowTwoPlayerResults()
    {
        ASSERT_GETS_THERE(Go().Choose(Spots::InMenu(Spots::ROW_TWO_PLAYERS), GAMESTATE_MENUMULTIPLAYER));
        ASSERT_GETS_THERE(Go().OpenTable(GAMEMODE_ARCADE, THEME_SPORTS, 1) && Go().StartPlay());
        ASSERT_THAT(Autoplay(Game(), Ambition::Win), kAnyMedal);
        // The turn passes to the second player, who has to lose by running out of beans for both
        // results to be shown.
        ASSERT_GETS_THERE(Go().StartTurn());
        ASSERT_EQ(Autoplay(Game(), Ambition::Lose), TABLERESULT_FAILED_HOPPER);
        ASSERT_GETS_THERE(Go().Await(GAMESTATE_MULTIPLAYERRESULTS));
    }

private:
    static inline const auto kAnyMedal = testing::AnyOf(TABLERESULT_BRONZE, TABLERESULT_SILVER, TABLERESULT_GOLD);

    // Stops on the results screen without leaving it, as going on could save the medal.
    void WinTable(ETableTheme theme, int table)
    {
        ASSERT_GETS_THERE(Go().OpenTable(GAMEMODE_ARCADE, theme, table) && Go().StartPlay());
        ASSERT_THAT(Autoplay(Game(), Ambition::Win), kAnyMedal);
        ASSERT_GETS_THERE(Go().Await(GAMESTATE_TABLERESULTS));
    }
};

/// A screen that shows a medal that the game has just recorded, and that the save file does not have yet.
struct ResultsCase
{
    const char* name;
    /// From the main menu, with every table open.
    void (ResultScreens::*show)();
    // Called twice: in the game that won the medal, and again after a new start.
    ETableLockState (*getMedal)();
};

class Results : public ResultScreens, public testing::WithParamInterface<ResultsCase>
{};

TEST_P(Results, AreThereAtTheNextStartHoweverTheProgramEnds)
{
    for (const WayOut& way : kWaysOut)
    {
        SCOPED_TRACE(way.name);
        // A medal saved by the way out before would otherwise make this one pass.
        std::filesystem::remove_all(m_options.saveFolder);
        InOwnProcess([&] {
            ASSERT_GETS_THERE(StartAtMenu());
            // A fatal failure inside the method only returns from that method, so it has to be
            // passed on here.
            ASSERT_NO_FATAL_FAILURE((this->*GetParam().show)());
            // Makes sure that there is a medal to lose before the program ends. Bronze is the
            // least that counts, as the autoplayer may win any.
            ASSERT_GE(GetParam().getMedal(), LOCKSTATE_BRONZE);
            Leave(way);
        });
        StartAgainAndExpect([&] { EXPECT_GE(GetParam().getMedal(), LOCKSTATE_BRONZE); });
    }
}

ETableLockState GetFirstTableMedal()
{
    return GetProfile().GetTableLockState(GAMEMODE_ARCADE, THEME_HALLOWEEN, 0);
}

ETableLockState GetMinigameMedal()
{
    return GetProfile().GetMinigameLockState(THEME_HALLOWEEN);
}

// Reads the table that ShowThemeResults wins, by the same index.
ETableLockState GetFifthTableMedal()
{
    return GetProfile().GetTableLockState(GAMEMODE_ARCADE, THEME_HALLOWEEN, kTablesPerTheme - 1);
}

// The first player's win is looked up in slot 0, like the others; theme and table must match those
// in ShowTwoPlayerResults.
ETableLockState GetTwoPlayerTableMedal()
{
    return GetProfile().GetTableLockState(GAMEMODE_ARCADE, THEME_SPORTS, 1);
}

// Each screen is paired with the medal that it wins. The names become part of the test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, Results,
                         testing::Values(ResultsCase{"Table", &ResultScreens::ShowTableResults, GetFirstTableMedal},
                                         ResultsCase{"Minigame", &ResultScreens::ShowMinigameResults, GetMinigameMedal},
                                         ResultsCase{"Theme", &ResultScreens::ShowThemeResults, GetFifthTableMedal},
                                         ResultsCase{"TwoPlayers", &ResultScreens::ShowTwoPlayerResults,
                                                     GetTwoPlayerTableMedal}),
                         [](const testing::TestParamInfo<ResultsCase>& info) { return info.param.name; });
} // namespace
