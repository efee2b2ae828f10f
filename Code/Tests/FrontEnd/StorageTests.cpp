/*
 * Loads and saves through a storage in memory that can be told to fail, and checks the messages,
 * the next screen and the number of writes. Loading leads to the title, or to the language choice
 * when the file is corrupt; saving shows its message for a fixed time and only then writes. Where
 * the program should end, the exit handler turns the reason and the write count into an exit code.
 * EXPECT_EXIT runs such a step in a child process, so the test itself carries on from the state
 * before it.
 */
#include "Engine/Platform/PowerReset_WII.h"
#include "FrontEnd/Popups/GameStateYESNOPopup.h"
#include "FrontEnd/Profiles/GameStateProfileLoad.h"
#include "FrontEnd/Profiles/GameStateProfileSave.h"
#include "Tests/FrontEnd/Fixtures/MenuTest.h"

#include <cstdlib>

using Console::ExitReason;

namespace
{

struct ErrorCase
{
    SaveDevice::EDeviceError error;
    ELanguageStrings message;
};

/// For EXPECT_EXIT. The exit code also tells how often the file was written.
constexpr int GetExitCode(ExitReason reason, int numWrites)
{
    // A reason of value 2 after one write gives 121. The count must stay below 10, or it would run
    // into the digit of the reason.
    return 100 + 10 * static_cast<int>(reason) + numWrites;
}

class SaveScreens : public MenuTest
{
protected:
    SaveScreens()
    {
        // A console language other than the default shows that the messages follow the console.
        m_host.SetLanguage(SC_LANGUAGE_GERMAN);
        // Leaves at once without running destructors, and the count is read at the moment of
        // leaving.
        m_host.SetExitHandler([this](ExitReason reason) { std::_Exit(GetExitCode(reason, m_storage.numWrites)); });
        PowerReset_WII::Initialise();
        Get<GameStateProfileLoad>().SetNextStates(GAMESTATE_TITLE, GAMESTATE_LANGUAGESELECT);
        Get<GameStateProfileSave>().SetNextStates(GAMESTATE_LOADING, GAMESTATE_TITLE);
    }

    void ExpectPopup(ELanguageStrings message)
    {
        EXPECT_EQ(GetState(), GAMESTATE_YESNOPOPUP);
        EXPECT_EQ(Get<GameStateYESNOPopup>().GetContextualText(), GetWording(message, LANGUAGES_GERMAN));
    }

    /// The message stays up, and not even the reset button gets past it.
    template <typename Screen>
    void ExpectHalt(ELanguageStrings message)
    {
        // Were the reset obeyed, Update would reach the exit handler and end the whole test
        // program.
        m_host.PressReset();
        Click(Spots::kMessageOk);
        Press({kSelect, kBack});
        PowerReset_WII::Update();
        EXPECT_EQ(GetState(), Screen::kState);
        EXPECT_TRUE(Get<Screen>().GetMessageBox().IsActive());
        EXPECT_EQ(Get<Screen>().GetMessageBox().GetMessage(), GetWording(message, LANGUAGES_GERMAN));
    }
};
} // namespace

TEST_F(SaveScreens, TheLogosLeadThroughTheSaveFileToTheTitle)
{
    AddProfile(1, L"ADA");
    m_storage.file = Helper_GenerateGameSave();
    // Clears the name from memory, so that finding it again proves the file was read.
    m_manager.GetProgressionManager().ResetData();

    Start(GAMESTATE_SPLASH);
    Click(kNowhere);
    Press({ACTIONTYPE_START});
    // The time limit makes a screen that never ends fail the test instead of hanging it.
    while (GetState() == GAMESTATE_SPLASH && m_host.GetTime() < std::chrono::seconds(30))
        Step();
    // Four times five seconds are 20, so neither the click nor Start has shortened the wait.
    EXPECT_NEAR(std::chrono::duration<double>(m_host.GetTime()).count(), 4 * 5.0, 0.25);
    Settle();
    EXPECT_EQ(GetState(), GAMESTATE_TITLE);
    EXPECT_STREQ(m_manager.GetProgressionManager(1).GetPlayerName(), L"ADA");

    Click(kNowhere);
    EXPECT_EQ(GetState(), GAMESTATE_LOADING);
    EXPECT_EQ(m_machine.GetStateContext().loadTarget, GAMESTATE_PROFILESELECT);
}

TEST_F(SaveScreens, ACorruptFileIsNeitherAppliedNorOverwritten)
{
    AddProfile(1, L"ADA");
    m_storage.file = Helper_GenerateGameSave();
    // One flipped bit is enough for the file to be refused.
    m_storage.file.bytes[100] ^= 1;
    m_manager.GetProgressionManager().ResetData();

    Start(GAMESTATE_PROFILELOAD);
    ExpectPopup(TEXT_SAVE_FILE_CORRUPT);
    Click(Spots::kMessageOk);
    Click(Spots::kBack);
    // Back does nothing on this screen, by pointer or by button. One move right then changes
    // German to French.
    Press({kBack, kUp, kRight});
    EXPECT_EQ(GetState(), GAMESTATE_LANGUAGESELECT);
    Click(Spots::kForward);
    EXPECT_EQ(GetState(), GAMESTATE_TITLE);
    EXPECT_EQ(m_manager.GetOptions().language, LANGUAGES_FRENCH);
    EXPECT_STREQ(m_manager.GetProgressionManager(1).GetPlayerName(), L"");

    // Saving is off after a corrupt file, so the save screen passes straight on and leaves the
    // file alone.
    GoTo(GAMESTATE_PROFILESAVE);
    EXPECT_EQ(GetState(), GAMESTATE_LOADING);
    EXPECT_EQ(m_storage.numWrites, 0);
}

TEST_F(SaveScreens, BrokenStorageAtStartUpHalts)
{
    const ErrorCase cases[] = {{SaveDevice::DEVICEERROR_DEVICE_CORRUPT, TEXT_STORAGE_CORRUPT},
                               {SaveDevice::DEVICEERROR_HOME_NO_SPACE, TEXT_HOME_NO_SPACE},
                               {SaveDevice::DEVICEERROR_HOME_NO_FILES, TEXT_HOME_NO_FILES},
                               {SaveDevice::DEVICEERROR_BUSY, TEXT_STORAGE_BUSY},
                               {SaveDevice::DEVICEERROR_FATAL, TEXT_STORAGE_FATAL}};
    Start(GAMESTATE_LOADING);
    // The same errors are tried first in the transfer and then in the check before it, and must
    // give the same messages.
    for (SaveDevice::EDeviceError* fault : {&m_storage.transferError, &m_storage.checkError})
    {
        for (const auto& [error, message] : cases)
        {
            // The halt of the case before has left reset switched off.
            PowerReset_WII::SetEnabled(true);
            *fault = error;
            GoTo(GAMESTATE_PROFILELOAD);
            ExpectHalt<GameStateProfileLoad>(message);
        }
        *fault = SaveDevice::DEVICEERROR_NONE;
    }
}

TEST_F(SaveScreens, AFullConsoleSendsThePlayerToTheSystemMenu)
{
    m_storage.checkError = SaveDevice::DEVICEERROR_SYSTEM_NO_SPACE;
    Start(GAMESTATE_PROFILELOAD);
    ExpectPopup(TEXT_SYSTEM_NO_SPACE);
    // The 0 in the exit code shows that nothing was written on the way out.
    EXPECT_EXIT(Click(Spots::kMessageOk), testing::ExitedWithCode(GetExitCode(ExitReason::ReturnToMenu, 0)), "");
}

TEST_F(SaveScreens, TheWriteComesAfterTheMessageAndMarksProgressSaved)
{
    AddProfile(0, L"ADA");
    Start(GAMESTATE_LOADING);
    // Set directly and then stepped by hand, so that the steps can be counted: nothing is written
    // after 149, and the 150th writes.
    m_machine.SetNextState(GAMESTATE_PROFILESAVE);
    Step(kSaveSteps - 1);
    EXPECT_TRUE(m_manager.HasUnsavedProgress());
    EXPECT_EQ(m_storage.numWrites, 0);
    Step();
    EXPECT_FALSE(m_manager.HasUnsavedProgress());
    EXPECT_EQ(m_storage.file.bytes, Helper_GenerateGameSave().bytes);
    EXPECT_EQ(GetState(), GAMESTATE_LOADING);

    m_host.PressPower();
    Step();
    // The progress is already saved, so switching off adds no second write and the code carries 1.
    EXPECT_EXIT(PowerReset_WII::Update(), testing::ExitedWithCode(GetExitCode(ExitReason::Shutdown, 1)), "");
}

TEST_F(SaveScreens, AResetDuringTheMessageWaitsForTheWriteEvenIfThatFails)
{
    Start(GAMESTATE_PROFILESAVE);
    m_host.PressReset();
    Step();
    // The test goes on after this, which shows that the reset is put off while the message is up.
    PowerReset_WII::Update();
    EXPECT_EXIT(Step(kSaveSteps), testing::ExitedWithCode(GetExitCode(ExitReason::Restart, 1)), "");
    // The exit above happened in a child process, so the message is still up here and the same
    // steps can run again with a fault. A failed write is not counted, hence the 0.
    m_storage.transferError = SaveDevice::DEVICEERROR_FATAL;
    EXPECT_EXIT(Step(kSaveSteps), testing::ExitedWithCode(GetExitCode(ExitReason::Restart, 0)), "");
}

TEST_F(SaveScreens, BeforeTheProgramEndsOnlyWhatTheFileLacksIsWrittenAndOnlyWhileSavingIsOn)
{
    auto& save = Get<GameStateProfileSave>();
    // Returns how many writes this one call made, whatever came before.
    const auto writesBeforeSwitchingOff = [&] {
        const int before = m_storage.numWrites;
        save.WriteBeforeSwitchingOff();
        return m_storage.numWrites - before;
    };
    AddProfile(0, L"ADA");
    m_storage.file = Helper_GenerateGameSave();
    Start(GAMESTATE_LOADING);
    EXPECT_EQ(writesBeforeSwitchingOff(), 0) << "a file that has not been read yet may hold anything";

    GoTo(GAMESTATE_PROFILELOAD);
    ASSERT_EQ(GetState(), GAMESTATE_TITLE);
    EXPECT_EQ(writesBeforeSwitchingOff(), 0);
    // A medal that the file lacks makes one write due.
    m_manager.GetProgressionManager(0).UpdateTableLockState(GAMEMODE_ARCADE, THEME_HALLOWEEN, 0, LOCKSTATE_SILVER);
    EXPECT_EQ(writesBeforeSwitchingOff(), 1);
    EXPECT_EQ(m_storage.file.bytes, Helper_GenerateGameSave().bytes);

    m_manager.GetProgressionManager(0).SetPlayerName(L"BOB");
    // The save screen writes the new name itself, so nothing remains to be done afterwards.
    GoTo(GAMESTATE_PROFILESAVE);
    WaitForSave();
    EXPECT_EQ(writesBeforeSwitchingOff(), 0);

    // The name below is unsaved progress, but with saving off it must stay out of the file.
    m_manager.SetProcessLoadSave(false);
    m_manager.GetProgressionManager(0).SetPlayerName(L"CY");
    EXPECT_EQ(writesBeforeSwitchingOff(), 0);
}

TEST_F(SaveScreens, AFailedWriteIsNeverTakenForASave)
{
    // A lack of space has its own message when loading, but during a write it counts as fatal.
    const ErrorCase cases[] = {{SaveDevice::DEVICEERROR_DEVICE_CORRUPT, TEXT_STORAGE_CORRUPT},
                               {SaveDevice::DEVICEERROR_BUSY, TEXT_STORAGE_BUSY},
                               {SaveDevice::DEVICEERROR_FATAL, TEXT_STORAGE_FATAL},
                               {SaveDevice::DEVICEERROR_HOME_NO_SPACE, TEXT_STORAGE_FATAL}};
    AddProfile(0, L"ADA");
    Start(GAMESTATE_LOADING);
    for (const auto& [error, message] : cases)
    {
        m_storage.transferError = error;
        GoTo(GAMESTATE_PROFILESAVE);
        // The message runs its full time before the error is shown.
        WaitForSave();
        ExpectHalt<GameStateProfileSave>(message);
    }

    // This error does not halt: the player can confirm it and goes on to the title with saving off
    // and the progress still marked as unsaved.
    m_storage.transferError = SaveDevice::DEVICEERROR_FILE_CORRUPT;
    GoTo(GAMESTATE_PROFILESAVE);
    WaitForSave();
    ExpectPopup(TEXT_SAVE_FILE_CORRUPT);
    Click(Spots::kMessageOk);
    EXPECT_EQ(GetState(), GAMESTATE_TITLE);
    EXPECT_FALSE(m_manager.GetProcessLoadSave());
    EXPECT_TRUE(m_manager.HasUnsavedProgress());
}
