#include "Tests/WholeGame/Fixtures/WholeGameTest.h"

#include <random>

namespace
{
namespace fs = std::filesystem;

enum class Damage
{
    Missing,
    Empty,
    CutShort,
    Garbled
};

/// The files of one format: those whose path holds the one text and ends in the other.
struct Format
{
    const char* name;
    std::string_view inPath;
    std::string_view ending;
};

/// The menus' own pictures are spared, since their sizes are the hot spots that the way into play needs.
constexpr Format kFormats[] = {
    {"Pictures", "DATA/OBJECTS/", ".TGA"},
    {"Backgrounds", "/SPACE/", ".TGA"},
    {"Notices", "DATA/STRAP/", ""},
    {"Fonts", "DATA/FONTS/", ".FNT"},
    {"FontPages", "DATA/FONTS/", ".TGA"},
    {"Sounds", "", ".DSP"},
    {"Banner", "", ".TPL"},
    {"Texts", "DATA/LANG/", ""},
    {"Lists", "DATA/MINIGAME/", "RESOURCES.TXT"},
    {"TableParameters", "", "TABLEPARAMS.TXT"},
    {"TableObjects", "", "GAMEOBJECTS.TXT"},
    {"Minigames", "", "/MINIGAME.TXT"},
};

/// Garbling starts in the header, where it does the most harm, and thins out.
std::vector<std::uint8_t> Spoil(std::vector<std::uint8_t> bytes, Damage damage, std::mt19937& random)
{
    if (damage == Damage::Empty || bytes.empty())
        return {};
    if (damage == Damage::CutShort)
        bytes.resize(random() % bytes.size());
    else
        for (std::size_t at = random() % 16; at < bytes.size(); at += 1 + random() % (8 + at / 4))
            bytes[at] = static_cast<std::uint8_t>(random() % 2 == 0 ? random() : '0' + random() % 10);
    return bytes;
}

class DamagedDisc : public WholeGameTest
{
protected:
    DamagedDisc()
    {
        m_discIsWhole = false;
        m_options.discFolder = m_folder.GetPath() / "disc";
    }

    /// Returns how many files were damaged.
    int CopyDisc(const Format& format, Damage damage)
    {
        fs::remove_all(m_options.discFolder);
        fs::remove_all(m_options.saveFolder);
        std::set<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Playtest::GetBuiltDisc()))
            if (entry.is_regular_file())
                files.insert(entry.path());

        int damaged = 0;
        for (const fs::path& file : files)
        {
            const std::string name = file.lexically_relative(Playtest::GetBuiltDisc());
            const bool hit = name.find(format.inPath) != std::string::npos && name.ends_with(format.ending);
            damaged += hit;
            if (!hit)
                Link(file, m_options.discFolder / name);
            else if (damage != Damage::Missing)
                WriteHostFile(m_options.discFolder / name, Spoil(ReadHostFile(file), damage, m_random));
        }
        return damaged;
    }

private:
    static void Link(const fs::path& from, const fs::path& to)
    {
        fs::create_directories(to.parent_path());
        std::error_code otherDevice;
        fs::create_hard_link(from, to, otherDevice);
        if (otherDevice)
            fs::copy_file(from, to);
    }

    std::mt19937 m_random;
};

class DamagedFormat : public DamagedDisc, public testing::WithParamInterface<Format>
{
protected:
    /// Play may end by itself at any moment, so nothing is expected of it but that the frames keep coming.
    void PlayAndDraw()
    {
        // A table without beans is lost in its first step, which may share a frame with the end of the countdown.
        ASSERT_GETS_THERE(Go().StartPlay() || Playtest::GetState() == GAMESTATE_FAILEDPOPUP);
        for (const int x : {300, 520})
        {
            Shoot(x, 40);
            EXPECT_TRUE(Game().Capture());
        }
    }
};

TEST_P(DamagedFormat, DoesNotKeepTheGameFromATableOrAMinigame)
{
    for (const Damage damage : {Damage::Missing, Damage::Empty, Damage::CutShort, Damage::Garbled})
    {
        SCOPED_TRACE(static_cast<int>(damage));
        ASSERT_GT(CopyDisc(GetParam(), damage), 0);
        InOwnProcess([&] {
            ASSERT_GETS_THERE(StartAtMenu());
            InOwnProcess([&] {
                ASSERT_GETS_THERE(Go().OpenTable(GAMEMODE_ARCADE, THEME_SPACE, 4));
                PlayAndDraw();
            });
            ASSERT_GETS_THERE(Go().OpenMinigame(THEME_SPACE));
            PlayAndDraw();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Disc, DamagedFormat, testing::ValuesIn(kFormats),
                         [](const auto& info) { return info.param.name; });

TEST_F(DamagedDisc, WithNothingSoundOnItTheGameStillReachesItsProfilesAndSwitchesOff)
{
    for (const Damage damage : {Damage::Missing, Damage::Garbled})
    {
        CopyDisc({"Everything", "", ""}, damage);
        fs::create_directories(m_options.discFolder);
        InOwnProcess([&] {
            SwitchOn();
            ASSERT_GETS_THERE(Go().GoToProfiles());
            EXPECT_TRUE(Game().Capture());
            Game().GetHost().PressPower();
            Game().Frames(10);
            EXPECT_EQ(Game().GetExitReason(), Console::ExitReason::Shutdown);
        });
    }
}
} // namespace
