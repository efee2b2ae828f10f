#include "Console/NAND.h"
#include "Engine/Sound/SoundSystem.h"
#include "FrontEnd/Menus/GameStateOptions.h"
#include "Game/GameManager.h"
#include "Tests/WholeGame/Fixtures/WholeGameTest.h"

#include <unistd.h>

namespace
{

class Saving : public WholeGameTest
{
protected:
    /// From the main menu; the game is left in the options.
    bool ChangeVolumes()
    {
        if (!Go().Choose(Spots::InMenu(Spots::ROW_OPTIONS), GAMESTATE_OPTIONS) ||
            !Go().Choose(Spots::InOptions(GameStateOptions::ITEM_SOUND), GAMESTATE_SOUNDANDMUSIC))
            return false;
        Click(Spots::kEffectsDown);
        Click(Spots::kMusicUp);
        return Go().Choose(Spots::kForward, GAMESTATE_OPTIONS);
    }

    /// Saves from the options, calling `interfere` at one of the save memory's steps. True if that step was reached.
    bool SaveWithFaultAt(int faultyStep, const std::function<int()>& interfere)
    {
        int step = 0;
        NANDSetFaultHook(
            [&](NANDStep, std::string_view) { return step++ == faultyStep ? interfere() : NAND_RESULT_OK; });
        Go().Choose(Spots::kBack, GAMESTATE_MENU);
        NANDSetFaultHook({});
        return step > faultyStep;
    }
};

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
        ASSERT_GETS_THERE(CreateProfile(2, GAMESTATE_OPTIONS));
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
    const std::vector<std::uint8_t> damaged(NAND_BLOCK_SIZE, 0x5A);
    WriteHostFile(GetSavePath(), damaged);
    SwitchOn();
    ASSERT_GETS_THERE(Game().Until(GAMESTATE_YESNOPOPUP, 60 * 60) && Go().Await(GAMESTATE_YESNOPOPUP));
    ASSERT_GETS_THERE(Go().Choose(Spots::kMessageOk, GAMESTATE_LANGUAGESELECT));
    ASSERT_GETS_THERE(Go().Choose(Spots::kForward, GAMESTATE_TITLE));
    ASSERT_GETS_THERE(Go().Choose(Spots::kMiddle, GAMESTATE_PROFILESELECT));
    ASSERT_GETS_THERE(CreateProfile(0));
    EXPECT_EQ(ReadHostFile(GetSavePath()), damaged);
}

TEST_F(Saving, AFailureOrAKillAtAnyStepLeavesTheOldFileOrTheNewAndIsNeverTakenForSuccess)
{
    ASSERT_GETS_THERE(StartAtMenu());
    ASSERT_GETS_THERE(ChangeVolumes());
    const std::vector<std::uint8_t> before = ReadHostFile(GetSavePath());
    InOwnProcess([&] { ASSERT_GETS_THERE(Go().Choose(Spots::kBack, GAMESTATE_MENU)); });
    const std::vector<std::uint8_t> after = ReadHostFile(GetSavePath());
    ASSERT_NE(before, after);

    // Open, write and close, and the host's five steps inside the close.
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step)
    {
        SCOPED_TRACE(step);
        WriteHostFile(GetSavePath(), before);
        InOwnProcess([&] {
            ASSERT_TRUE(SaveWithFaultAt(step, [] { return NAND_RESULT_FULL; }));
            EXPECT_EQ(Playtest::GetState(), GAMESTATE_PROFILESAVE);
        });
        EXPECT_THAT(ReadHostFile(GetSavePath()), testing::AnyOf(before, after));

        WriteHostFile(GetSavePath(), before);
        InOwnProcess([&] {
            SaveWithFaultAt(step, []() -> int { _exit(EXIT_SUCCESS); });
            FAIL() << "the program was not killed";
        });
        EXPECT_THAT(ReadHostFile(GetSavePath()), testing::AnyOf(before, after));
    }
    EXPECT_FALSE(SaveWithFaultAt(kSteps, [] { return NAND_RESULT_FULL; })) << "a save has more steps than were tried";
}
} // namespace
