/*
 * Creates, names, chooses and deletes profiles through the slot screen, the on-screen keyboard and
 * the questions between them. A new slot or a deletion passes through a yes or no popup first.
 * Finishing a name or leaving after a deletion then leads through the save screen, and the tests
 * read the name back from the stored file. Whether the slot screen was opened from the options
 * decides if it offers a way back.
 */
#include "FrontEnd/Profiles/GameStateProfileSelect.h"
#include "FrontEnd/Widgets/FrontEndKeyboard.h"
#include "Tests/FrontEnd/Fixtures/MenuTest.h"

using testing::ElementsAre;

namespace
{
constexpr Spot kKey1{152, 346};
constexpr Spot kKeyP{638, 300};
constexpr Spot kKeyA{179, 254};
constexpr Spot kKeyM{556, 208};
constexpr Spot kKeySpace{397, 162};
constexpr Spot kKeyDelete{401, 107};

class Profiles : public MenuTest
{
protected:
    void StartFromOptions()
    {
        // Set before the screen opens, since its Back item depends on it.
        Get<GameStateProfileSelect>().SetFromOptions(true);
        Start(GAMESTATE_PROFILESELECT);
    }

    void Confirm(Spot item)
    {
        Click(item);
        EXPECT_EQ(GetState(), GAMESTATE_YESNOPOPUP);
        Click(Spots::kYes);
    }

    std::wstring GetSavedName(int slot)
    {
        // This loads the file over the progress in memory, so check what is in memory before
        // calling it.
        Helper_ApplyGameSave(m_storage.file);
        return m_manager.GetProgressionManager(slot).GetPlayerName();
    }
};
} // namespace

TEST_F(Profiles, ANameIsTypedSavedAndPlayedWith)
{
    Start(GAMESTATE_PROFILESELECT);
    // Without a profile there is nothing to go back to, and the slots stay open.
    Click(Spots::kBack);
    Confirm(Spots::OnProfileSlot(1));
    // A space that is deleted again leaves no name, so OK must not go on.
    for (const Spot key : {kKeySpace, kKeyDelete, Spots::kForward})
        Click(key);
    EXPECT_EQ(GetState(), GAMESTATE_PROFILECREATE);

    // Builds "PAM ", adds and deletes an A, then adds the 1.
    for (const Spot key : {kKeyP, kKeyA, kKeyM, kKeySpace, kKeyA, kKeyDelete, kKey1, Spots::kForward})
        Click(key);
    WaitForSave();
    EXPECT_EQ(GetState(), GAMESTATE_MENU);
    EXPECT_EQ(m_manager.GetActiveProfile(), 1);
    EXPECT_EQ(GetSavedName(1), L"PAM 1");
}

TEST_F(Profiles, AFullNameRefusesLettersUntilOneIsDeleted)
{
    Start(GAMESTATE_PROFILESELECT);
    Confirm(Spots::OnProfileSlot(0));
    for (int letter = 0; letter < ProgressionManager::kMaxNameLength; ++letter)
        Click(kKeyA);
    EXPECT_EQ(GetHighlightedIndex(), FrontEndKeyboard::KEY_OK);

    TakeSounds();
    Click(kKeyM);
    Press({kSelect});
    EXPECT_THAT(TakeSounds(), ElementsAre(SOUND_REFUSED));
    // Deleting leaves seven letters and P fills the eighth place. That puts the highlight on OK,
    // which is why Select alone then saves.
    Click(kKeyDelete);
    Click(kKeyP);
    Press({kSelect});
    WaitForSave();
    EXPECT_EQ(GetSavedName(0), L"AAAAAAAP");
}

TEST_F(Profiles, ButtonsWalkTheKeyboard)
{
    using Key = FrontEndKeyboard;
    Start(GAMESTATE_PROFILESELECT);
    Press({kSelect});
    // This question starts on Yes, unlike the one about a deletion.
    Press({kSelect});
    // The rows hold 10, 10, 9 and 7 keys. Moving down keeps the column where it can and otherwise
    // takes the last key, so 19 leads to 28, which then leads up to 18.
    ExpectMoves({{kLeft, 9}, {kDown, 19}, {kDown, 28}, {kUp, 18}, {kDown, 28}, {kDown, 35}, {kRight, 29}});
    ExpectMoves({{kDown, Key::KEY_SPACE}, {kLeft, Key::KEY_SPACE}, {kUp, 33}, {kDown, Key::KEY_SPACE}});
    // OK cannot be reached while the name is empty, so Right stays on Cancel. Once key 4 has typed
    // a letter, Up from it wraps to OK.
    ExpectMoves({{kDown, Key::KEY_DELETE}, {kDown, Key::KEY_CANCEL}, {kRight, Key::KEY_CANCEL}, {kDown, 4}});
    ExpectMoves({{kSelect, 4}, {kUp, Key::KEY_OK}, {kLeft, Key::KEY_CANCEL}, {kUp, Key::KEY_DELETE}});
}

TEST_F(Profiles, CancellingTheNameRestoresTheProfileThatWasActive)
{
    AddProfile(2, L"ADA");
    StartFromOptions();
    Confirm(Spots::OnProfileSlot(0));
    Click(kKeyA);
    Click(Spots::kBack);
    EXPECT_EQ(m_manager.GetActiveProfile(), 2);
    EXPECT_STREQ(m_manager.GetProgressionManager(0).GetPlayerName(), L"");

    // With that profile gone there is nothing to restore, and so no way back to the menus.
    Confirm(Spots::OnDeleteBean(2));
    Confirm(Spots::OnProfileSlot(0));
    Press({kBack});
    EXPECT_FALSE(m_manager.HasActiveProfile());
    Click(Spots::kBack);
    Press({kBack});
    EXPECT_EQ(GetState(), GAMESTATE_PROFILESELECT);
}

TEST_F(Profiles, ADeletionIsAskedAboutAndSavedOnTheWayOut)
{
    AddProfile(0, L"ADA");
    AddProfile(1, L"BOB");
    // The file must hold both names beforehand, or an empty slot in it would prove nothing.
    m_storage.file = Helper_GenerateGameSave();
    StartFromOptions();
    Click(Spots::OnDeleteBean(0));
    // The question about a deletion starts on No, so Select keeps the profile and returns to the
    // bean.
    Press({kSelect});
    EXPECT_STREQ(m_manager.GetProgressionManager(0).GetPlayerName(), L"ADA");
    EXPECT_EQ(GetHighlightedIndex(), 1);

    Confirm(Spots::OnDeleteBean(0));
    Click(Spots::kBack);
    WaitForSave();
    EXPECT_EQ(GetState(), GAMESTATE_OPTIONS);
    EXPECT_EQ(GetSavedName(0), L"");
    EXPECT_EQ(GetSavedName(1), L"BOB");
}

TEST_F(Profiles, ButtonsReachOnlyTheBeansThatAreOffered)
{
    AddProfile(0, L"ADA");
    AddProfile(2, L"BOB");
    Start(GAMESTATE_PROFILESELECT);
    // Slots are 0, 2 and 4, each with its bean one higher. Slot 1 is empty, so 3 is never reached,
    // and there is no Back item to wrap through.
    ExpectMoves({{kUp, 4}, {kUp, 2}, {kRight, 2}, {kDown, 4}, {kLeft, 5}, {kUp, 5}, {kDown, 1}, {kRight, 0}});

    Get<GameStateProfileSelect>().SetFromOptions(true);
    GoTo(GAMESTATE_PROFILESELECT);
    // Opened from the options, the screen also has Back as item 6, between the last slot and the
    // first.
    ExpectMoves({{kUp, 6}, {kLeft, 6}, {kUp, 4}, {kDown, 6}, {kDown, 0}});
    Press({kSelect});
    EXPECT_EQ(GetState(), GAMESTATE_OPTIONS);
    EXPECT_EQ(m_manager.GetActiveProfile(), 0);
}
