/*
 * Checks the rules of progress: which medals and letters open further content, what counts as
 * unsaved, how points are clamped and how text and times are formatted. The tests need no screens
 * or state machine; they call the profile, manager, score and helper functions directly. Several
 * call the same setter twice with a better and then a worse result, since progress must not be
 * lost.
 */
#include "Game/GameManager.h"
#include "Game/Helpers.h"

#include <gtest/gtest.h>

namespace
{
TEST(Progress, GrandMasterOpensWithTheFortiethGoldAndStaysOpen)
{
    ProgressionManager profile;
    EXPECT_EQ(profile.GetModeAmountOfMedals(GAMEMODE_ARCADE, LOCKSTATE_UNLOCKED), 1);
    EXPECT_EQ(profile.GetModeAmountOfMedals(GAMEMODE_GRANDMASTER, LOCKSTATE_LOCKED), 40);

    // A table that is completed but not gold must not count towards the forty.
    profile.UpdateTableLockState(GAMEMODE_ARCADE, THEME_PREHISTORIC, 4, LOCKSTATE_COMPLETED);
    for (int i = 0; i < 40; ++i)
    {
        // Checked before each gold, so the mode is still locked after 39. The index covers 8
        // themes of 5 tables: i = 7 is theme 1, table 2.
        EXPECT_TRUE(profile.IsGrandMasterLocked());
        profile.UpdateTableLockState(GAMEMODE_ARCADE, static_cast<ETableTheme>(i / 5), i % 5, LOCKSTATE_GOLD);
    }
    EXPECT_EQ(profile.GetTableLockState(GAMEMODE_GRANDMASTER, THEME_HALLOWEEN, 0), LOCKSTATE_UNLOCKED);

    // A silver reported for a table that already had gold must not lock the mode again.
    profile.UpdateTableLockState(GAMEMODE_ARCADE, THEME_SPACE, 0, LOCKSTATE_SILVER);
    EXPECT_FALSE(profile.IsGrandMasterLocked());
    profile.ResetData();
    EXPECT_EQ(profile, ProgressionManager());
}

TEST(Progress, OnlyTheArcadeLettersOpenAMinigameAndItsMedalNeverDrops)
{
    ProgressionManager profile;
    for (int i = 0; i < kNumLetters; ++i)
    {
        const auto letter = static_cast<ELetterType>(i);
        // The other mode collects each letter first. In the last pass it has the full set while
        // arcade lacks one, and still no minigame is open. The arcade call returns true just for
        // the letter that completes the set.
        EXPECT_FALSE(profile.SetLetterCollected(THEME_MUSIC, letter, GAMEMODE_GRANDMASTER));
        EXPECT_FALSE(profile.HasUnlockedMinigame());
        EXPECT_EQ(profile.SetLetterCollected(THEME_MUSIC, letter, GAMEMODE_ARCADE), letter == LETTER_O_PINK);
    }
    EXPECT_EQ(profile.GetMinigameLockState(THEME_MUSIC), LOCKSTATE_UNLOCKED);

    profile.UpdateMinigameLockState(THEME_MUSIC, LOCKSTATE_GOLD);
    profile.UpdateMinigameLockState(THEME_MUSIC, LOCKSTATE_BRONZE);
    // Collecting a letter again, with the set complete, must not put the gold back to
    // LOCKSTATE_UNLOCKED.
    profile.SetLetterCollected(THEME_MUSIC, LETTER_Z_WHITE, GAMEMODE_ARCADE);
    EXPECT_EQ(profile.GetMinigameLockState(THEME_MUSIC), LOCKSTATE_GOLD);
}

TEST(GameManager, KnowsTheTableBeforeAndTheMinigameAfter)
{
    GameManager manager;
    manager.SetActiveProfile(2);
    manager.GetProgressionManager(2).UnlockMinigame(THEME_PREHISTORIC);
    EXPECT_TRUE(manager.HasUnsavedProgress());
    manager.MarkProgressSaved();
    EXPECT_FALSE(manager.HasUnsavedProgress());

    manager.SetTable(GAMEMODE_MINIGAME, THEME_AQUATIC, 0);
    // THEME_PREHISTORIC is the one unlocked minigame. It counts as the next one from
    // THEME_AQUATIC, but not from a table of its own theme.
    EXPECT_TRUE(manager.IsNextMinigameUnlocked());
    manager.SetTable(GAMEMODE_LETTERS, THEME_PREHISTORIC, 3);
    EXPECT_FALSE(manager.IsNextMinigameUnlocked());
    EXPECT_EQ(manager.GetPreviousGameMode(), GAMEMODE_MINIGAME);
    EXPECT_EQ(manager.GetPreviousTableTheme(), THEME_AQUATIC);
}

TEST(TableScore, NeverDropsBelowZero)
{
    TableScore score;
    EXPECT_EQ(score.ModifyPoints(300, false), 300);
    score.ResetBeanScore();
    EXPECT_EQ(score.ModifyPoints(50, true), 50);
    EXPECT_EQ(score.GetBeanPoints(), 50);
    // The return value is the change really made to the points: 300 + 50 leaves 350 to take, so
    // -500 becomes -350. The bean points stop at zero separately, from 50.
    EXPECT_EQ(score.ModifyPoints(-500, true), -350);
    EXPECT_EQ(score.GetPoints(), 0);
    EXPECT_EQ(score.GetBeanPoints(), 0);
}

TEST(Helpers, CapitalsAndClocks)
{
    // Three characters stay: the capital of ÿ lies outside Latin-1, ÷ is no letter although it
    // sits among the small ones, and ß has no capital there.
    EXPECT_STREQ(Helper_WStringToUpperCase(L"àéÿ÷z-ßþ").GetBufferPtr(), L"ÀÉÿ÷Z-ßÞ");
    // Hundredths are cut, not rounded: 509 ms gives 50.
    EXPECT_STREQ(Helper_FormatClock(Time(75'509)).GetBufferPtr(), L"1:15:50");
    EXPECT_STREQ(Helper_FormatClock(Time(600'000)).GetBufferPtr(), L"10:00:00");
}
} // namespace
