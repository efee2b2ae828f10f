/*
 * Pins the save file's layout byte by byte, then checks that a save can be applied again and that
 * bad fields are repaired one at a time. Numbers are stored with the high byte first, and a CRC
 * closes the file. Helper_GenerateGameSave and Helper_ApplyGameSave work on the shared
 * GameManager, which the fixture reaches by reference, so a test's changes show up in the next
 * image. The default values are expected from a manager that nothing has changed yet.
 */
#include "Engine/Sound/SoundSystem.h"
#include "Game/GameManager.h"
#include "Game/SaveFile.h"
#include "Tools/Common/Bytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr std::size_t ThemeAt(int profile, EGameMode mode, ETableTheme theme)
{
    // The options take 16 bytes, then come a count of modes and a count of themes, 4 bytes each,
    // which makes 24. A mode is 356 bytes: its 4-byte count of themes and 8 themes of 44.
    return 24 + 2160 * profile + 356 * mode + 44 * theme;
}

constexpr std::size_t NameAt(int profile)
{
    // The 2140 bytes before the name are the count of modes and 6 modes of 356. For profile 2 the
    // name is at 6476 and its 20 bytes end at 6496, where the CRC starts.
    return 16 + 2160 * profile + 2140;
}

void ExpectBytes(const SaveFile& image, std::size_t offset, const Bytes& expected)
{
    EXPECT_EQ(Bytes(image.bytes.begin() + offset, image.bytes.begin() + offset + expected.size()), expected)
        << "at " << offset;
}

void Poke(SaveFile& image, std::size_t offset, const Bytes& bytes)
{
    std::ranges::copy(bytes, image.bytes.begin() + offset);
}

class SaveFileTest : public testing::Test
{
protected:
    void MakeProgress()
    {
        manager.SetOptions({.sfxVolume = 0.25f, .musicVolume = 0.5f, .flag = 7, .language = LANGUAGES_GERMAN}, false);
        profile.SetPlayerName(L"ZIBBO Ä99");
        profile.UpdateTableLockState(GAMEMODE_DESTROYITEMS, THEME_AQUATIC, 3, LOCKSTATE_SILVER);
        profile.SetSilverMedalUnlockState(SILVERBY_TERTIARY, GAMEMODE_DESTROYITEMS, THEME_AQUATIC, 3);
        profile.SetLetterCollected(THEME_AQUATIC, LETTER_O_PINK, GAMEMODE_DESTROYITEMS);
        profile.UpdateMinigameLockState(THEME_SPACE, LOCKSTATE_GOLD);
    }

    GameManager& manager = GameManager::GetInstance();
    ProgressionManager& profile = manager.GetProgressionManager(2);
};

TEST_F(SaveFileTest, EveryFieldIsInItsPlace)
{
    ExpectBytes(Helper_GenerateGameSave(), 0, {0x3F, 0x80, 0, 0, 0x3F, 0x19, 0x99, 0x9A, 0, 0, 0, 0, 0, 0, 0, 0});
    ExpectBytes(Helper_GenerateGameSave(), 16, {0, 0, 0, 6, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 5, 0, 1, 0, 2});

    MakeProgress();
    const SaveFile image = Helper_GenerateGameSave();
    ExpectBytes(image, 8, {7, 0, 0, 0, 0, 0, 0, 3});
    ExpectBytes(image, ThemeAt(2, GAMEMODE_ARCADE, THEME_SPACE), {0, 0, 0, 4});
    // Tables take 4 bytes each from offset 8, so table 3 is at 20 and table 4 at 24. A count of 10
    // letters follows at 28, then one byte per letter: the tenth, at 41, is the one collected. Two
    // zero bytes fill the theme up to 44.
    ExpectBytes(image, ThemeAt(2, GAMEMODE_DESTROYITEMS, THEME_AQUATIC) + 20,
                {0, 3, 0, 1, 0, 0, 0, 2, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    // Characters take two bytes and the name holds eight, so the second 9 of "ZIBBO Ä99" is cut
    // and a zero stands in its place.
    ExpectBytes(image, NameAt(2) + 10, {0, ' ', 0, 0xC4, 0, '9', 0, 0, 0, 1});

    const auto crc = crc32(0, image.bytes.data(), 6496);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(image.bytes[6496 + i], (crc >> (24 - 8 * i)) & 0xFF);
}

TEST_F(SaveFileTest, ComesBackWholeAndTakesEffect)
{
    // Taken before any progress, so that applying it wipes the profile and the later match with
    // `played` can come from `saved` alone.
    const SaveFile fresh = Helper_GenerateGameSave();
    MakeProgress();
    const ProgressionManager played = profile;
    SaveFile saved = Helper_GenerateGameSave();

    Helper_ApplyGameSave(fresh);
    EXPECT_EQ(profile, ProgressionManager());
    Helper_ApplyGameSave(saved);
    EXPECT_EQ(profile, played);
    EXPECT_EQ(Helper_GenerateGameSave().bytes, saved.bytes);
    EXPECT_FALSE(manager.HasUnsavedProgress());
    EXPECT_EQ(SoundSystem::GetInstance().GetSampleVolume(), 0.25f);
    EXPECT_EQ(Language::GetInstance().GetCurrentLanguage(), LANGUAGES_GERMAN);

    EXPECT_TRUE(saved.HasValidCrc());
    // This is the last byte that the CRC covers, and one flipped bit is enough to fail the check.
    saved.bytes[6495] ^= 1;
    EXPECT_FALSE(saved.HasValidCrc());
}

TEST_F(SaveFileTest, AnImpossibleFieldTakesItsDefaultAndTheRestIsKept)
{
    MakeProgress();
    const ProgressionManager played = profile;
    SaveFile image = Helper_GenerateGameSave();
    Poke(image, 0, {0x7F, 0xC0, 0, 0, 0x40, 0, 0, 0}); // not a number, and 2
    Poke(image, 12, {0, 0, 0, LANGUAGES_AMERICAN});
    // MakeProgress does not touch this theme, so its defaults are what `played` holds and the
    // profiles can be compared whole.
    const std::size_t theme = ThemeAt(2, GAMEMODE_ARCADE, THEME_HALLOWEEN);
    Poke(image, theme, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0}); // the minigame's state, and the count of tables
    Poke(image, theme + 8, {0, 6, 0, 3, 0x80, 0, 0xFF, 0xFF});
    // Overwrites the zero after the eighth character; the name must still end there.
    Poke(image, NameAt(2) + 16, {0, 'X'});

    // The CRC no longer matches the changed bytes, yet the fields are read: checking it is a
    // separate step through HasValidCrc.
    Helper_ApplyGameSave(image);
    EXPECT_EQ(manager.GetOptions(), GameOptions{.flag = 7});
    EXPECT_EQ(profile, played);
}
} // namespace
