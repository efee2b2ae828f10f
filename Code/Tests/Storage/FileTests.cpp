/*
 * Tests reading from the folder that stands for the disc, and the numbered texts loaded from it. A
 * test puts files there with AddDiscFile, then reads them through FileSystem, FileWII or the drive
 * calls themselves, or has Language load them. Some tests take the folder away or have the drive
 * report errors for a while, and expect the read to wait, to show a message where one is due, and
 * still to return the contents.
 */
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/FileWII.h"
#include "Engine/Platform/MemoryManager.h"
#include "Engine/Platform/ROMFont_WII.h"
#include "Engine/Text/Language.h"
#include "GFX/GraphicsDevice.h"
#include "Tests/Storage/Fixtures/Pattern.h"
#include "Tests/Support/ConsoleTest.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
using Disc = ConsoleTest;
using Texts = ConsoleTest;

TEST_F(Disc, ReadsFilesOfAnyLengthWhateverTheCaseAndSlashes)
{
    // Lengths on both sides of the 32-byte transfer unit. The empty file must come back as empty
    // contents, unlike a missing one, which gives false.
    for (const int size : {0, 10, 32, 33, 5000})
    {
        AddDiscFile("Data/Lang/x.TXT", Pattern(size));
        EXPECT_EQ(FileSystem::ReadWholeFile("DATA\\LANG\\X.txt"), Pattern(size)) << size;
    }
}

TEST_F(Disc, ReadStaysInsideTheCallersBufferAndGoesOnAtTheNextUnit)
{
    const Bytes contents = Pattern(40);
    AddDiscFile("A", contents);
    FileWII file;
    ASSERT_TRUE(file.Open("A", File::FILEMODE_BINARY));

    Bytes buffer(5);
    ASSERT_TRUE(file.Read(buffer));
    EXPECT_EQ(buffer, Bytes(contents.begin(), contents.begin() + 5));
    // A read of 5 bytes still uses up a unit of 32, so this one gets bytes 32 to 36. A third would
    // begin at 64, past the 40 there are, and fails.
    ASSERT_TRUE(file.Read(buffer));
    EXPECT_EQ(buffer, Bytes(contents.begin() + 32, contents.begin() + 37));
    EXPECT_FALSE(file.Read(buffer));
}

TEST_F(Disc, TheDriveRefusesAnUnalignedBufferButAFileReadsIntoOne)
{
    AddDiscFile("A", Pattern(DVD_TRANSFER_UNIT));
    TransferBuffer memory(2 * std::size_t{DVD_TRANSFER_UNIT});
    const std::span unaligned = std::span(memory).subspan(1, DVD_TRANSFER_UNIT);

    DVDFileInfo info;
    ASSERT_TRUE(DVDOpen("A", info));
    EXPECT_FALSE(DVDReadAsyncPrio(info, unaligned, 0, 0));

    FileWII file;
    ASSERT_TRUE(file.Open("A", File::FILEMODE_BINARY));
    ASSERT_TRUE(file.Read(unaligned));
    EXPECT_EQ(Bytes(unaligned.begin(), unaligned.end()), Pattern(DVD_TRANSFER_UNIT));
}

TEST_F(Disc, AMissingFileIsEmptyAndNamedOnce)
{
    FileWII file;
    EXPECT_FALSE(file.DoesFileExist("GONE.TXT"));
    EXPECT_FALSE(file.Open("GONE.TXT", File::FILEMODE_TEXT));
    EXPECT_FALSE(file.ReadAll());
    EXPECT_TRUE(file.ReleaseBuffer().empty());

    EXPECT_FALSE(FileSystem::ReadWholeFile("GONE.TXT"));
    EXPECT_FALSE(FileSystem::ReadWholeFile("GONE.TXT"));
    EXPECT_THAT(m_host.GetReports(), ElementsAre(HasSubstr("GONE.TXT")));
}

TEST_F(Disc, NoPathLeadsOutOfTheFolder)
{
    const fs::path secret = GetDiscFolder().parent_path() / "secret";
    WriteHostFile(secret, Pattern(4));
    fs::create_symlink(secret, GetDiscFolder() / "link");
    fs::create_directory_symlink(secret.parent_path(), GetDiscFolder() / "up");
    // Makes DATA exist, so that DATA/../../secret fails for leaving the folder and not for a
    // missing part.
    AddDiscFile("DATA/A", Pattern(4));

    for (const std::string& path : {"..\\secret"s, "DATA/../../secret"s, secret.string(), "link"s, "up/secret"s, ""s})
        EXPECT_FALSE(FileSystem::ReadWholeFile(path)) << path;
}

TEST_F(Disc, AReadWaitsUntilTheFolderIsBack)
{
    AddDiscFile("A", Pattern(100));
    const fs::path elsewhere = GetDiscFolder().parent_path() / "elsewhere";
    fs::rename(GetDiscFolder(), elsewhere);

    int framesWaited = 0;
    m_host.SetRetraceCallback([&] {
        // On the tenth frame exactly, as a second rename would find nothing to move. The frames
        // pass while the read is waiting, so it has to keep them going.
        if (++framesWaited == 10)
            fs::rename(elsewhere, GetDiscFolder());
    });
    EXPECT_EQ(FileSystem::ReadWholeFile("A"), Pattern(100));
    EXPECT_GE(framesWaited, 10);
}

TEST_F(Disc, EveryLastingErrorShowsATextAndAHealthyReadDrawsNothing)
{
    GFX::GraphicsDevice device;
    GFX::ROMFont_WII::Initialise(device, 400);
    FileWII::SetNoDiskMessage("None");
    FileWII::SetWrongDiskMessage("Wrong");
    FileWII::SetRetryMessage("Dirty");
    AddDiscFile("A", Pattern(64));

    std::vector<std::vector<Console::Rgba>> screens;
    for (const DVDState state : {DVD_STATE_END, DVD_STATE_BUSY, DVD_STATE_NO_DISK, DVD_STATE_WRONG_DISK,
                                 DVD_STATE_RETRY, DVD_STATE_FATAL_ERROR})
    {
        SCOPED_TRACE(state);
        int failuresLeft = 3;
        // The drive reports the state three times and then DVD_STATE_END, so each read recovers.
        // When the state is DVD_STATE_END itself, nothing is wrong from the start.
        DVDSetFaults({{}, [&](std::string_view) { return failuresLeft-- > 0 ? state : DVD_STATE_END; }});
        m_host.CaptureNextFrame();
        EXPECT_EQ(FileSystem::ReadWholeFile("A"), Pattern(64));
        // The capture is still pending if no frame was drawn, which is right only for a healthy or
        // a busy drive.
        ASSERT_EQ(m_host.IsCapturePending(), state == DVD_STATE_END || state == DVD_STATE_BUSY);
        if (m_host.IsCapturePending())
            continue;

        const std::vector<Console::Rgba>& screen = m_host.GetCapturedFrame().pixels;
        EXPECT_LT(std::ranges::count(screen, Console::Rgba{}), std::ssize(screen)) << "it is all black";
        // The fatal error comes last and has no message set above, yet its screen must differ from
        // the other three.
        EXPECT_EQ(std::ranges::count(screens, screen), 0) << "it shows another error's text";
        screens.push_back(screen);
    }
}

TEST_F(Texts, AreNumberedInTheirOrderInTheFile)
{
    AddDiscFile("DATA/LANG/ENGLISH.TXT", {'H', 0, 'i', 0, 0, 0, 0, 0, 0xE9, 0, 0x53, 0x01, 0, 0});
    AddDiscFile("DATA/LANG/GERMAN.TXT", {'J', 0, 'a', 0, '!'}); // Cut short, in the middle of a character.
    Language& language = Language::GetInstance();
    language.Initialise();
    language.LoadLanguages(std::array{LANGUAGES_ENGLISH, LANGUAGES_FRENCH, LANGUAGES_GERMAN});
    EXPECT_EQ(language.GetStringPtrFromId(0), nullptr) << "no language is chosen yet";

    language.SetLanguage(LANGUAGES_ENGLISH);
    // A character is two bytes, low byte first, and a zero character ends a text. Two ends in a
    // row make text 1 empty, and it still takes a number.
    EXPECT_STREQ(language.GetStringPtrFromId(0), L"Hi");
    EXPECT_STREQ(language.GetStringPtrFromId(1), L"");
    EXPECT_STREQ(language.GetStringPtrFromId(2), L"\u00E9\u0153");
    EXPECT_STREQ(language.GetStringPtrFromId(LANGUAGES_GERMAN, 0), L"Ja");

    // A number just past the end, a negative one, a language without a file and one that does not
    // exist all give an empty text, not the null returned before a language was chosen.
    EXPECT_STREQ(language.GetStringPtrFromId(3), L"");
    EXPECT_STREQ(language.GetStringPtrFromId(-1), L"");
    EXPECT_STREQ(language.GetStringPtrFromId(LANGUAGES_FRENCH, 0), L"");
    EXPECT_STREQ(language.GetStringPtrFromId(static_cast<ELanguages>(77), 0), L"");
}
} // namespace
