/*
 * Checks that the save device writes, reads back and protects a save of 6500 bytes, using a folder
 * on the host as the save memory. A fault hook is consulted at each step of the memory's work, and
 * the tests use it to return an error or to kill a forked process at that step. The usual pattern
 * is to put a known save in place, disturb one operation, lift the fault, and then load the save
 * to see which contents survived. Files are also inspected directly, to check their padding and
 * layout.
 */
#include "Console/NAND.h"
#include "Engine/Core/ByteWriter.h"
#include "Engine/Platform/SaveDevice_WII.h"
#include "Tests/Storage/Fixtures/Pattern.h"
#include "Tests/Support/ConsoleTest.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr const char* kSaveName = "PROFILES.SAV";
constexpr int kImageSize = 6500;

/// A palette whose picture i is filled with the byte first + i.
Bytes MakePalette(int count, int width, int height, int first)
{
    ByteWriter writer(std::endian::big);
    writer.WriteBytes(Bytes{'T', 'P', 'A', 'L'});
    writer.Write<std::uint32_t>(count);
    for (int i = 0; i < count; ++i)
    {
        writer.Write<std::uint16_t>(width);
        writer.Write<std::uint16_t>(height);
        // Pictures follow an 8-byte header and 8 bytes for each table entry, at two bytes a pixel.
        // With 8 pictures of 48 x 48, picture 0 starts at 72 and picture 1 at 72 + 4608 = 4680.
        writer.Write<std::uint32_t>(8 + 8 * count + i * width * height * 2);
    }
    for (int i = 0; i < count; ++i)
        writer.WriteBytes(Bytes(width * height * 2, first + i));
    return writer.TakeBytes();
}

// The fault strikes each time that the step is reached, until another hook is set. The values are
// captured by copy because the hook outlives this call.
void FailAt(NANDStep failing, int result)
{
    NANDSetFaultHook([=](NANDStep step, std::string_view) { return step == failing ? result : NAND_RESULT_OK; });
}

/// Runs the action in a process of its own that is killed before its nth step. False if it had fewer steps.
bool KillDuring(int steps, const std::function<void()>& action)
{
    const pid_t child = fork();
    if (child == 0)
    {
        // The count starts from zero: with steps at 2, two steps pass and the third is never
        // carried out. Capturing by reference is sound here, as the child never leaves this
        // function.
        NANDSetFaultHook([&](NANDStep, std::string_view) { return steps-- == 0 ? raise(SIGKILL) : NAND_RESULT_OK; });
        action();
        // Leaves without running destructors or exit handlers, so that the child does not clear
        // away the folder that the parent goes on using.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

class Saving : public ConsoleTest
{
protected:
    Saving()
    {
        m_device.SetFilename(kSaveName);
        m_device.SetSaveGame(m_default);
        m_device.SetComments(L"Title", L"A subtitle that is far longer than its field");
        m_device.Initialise();
    }

    // Gives an empty image on failure, so that one comparison checks both the result and the
    // contents.
    Bytes Load()
    {
        Bytes image(kImageSize);
        return m_device.ReadFile(kSaveName, image) ? image : Bytes();
    }

    const Bytes m_default = Pattern(kImageSize);
    const Bytes m_progress = Bytes(kImageSize, 0x5A);
    SaveDevice_WII m_device;
};

TEST_F(Saving, TheFirstCheckWritesTheDefaultSaveAndTheBanner)
{
    AddDiscFile("DATA/BANNER/BANNER.TPL", MakePalette(1, 192, 64, 0xB0));
    AddDiscFile("DATA/BANNER/ICON.TPL", MakePalette(8, 48, 48, 0x10));
    EXPECT_TRUE(m_device.CheckDevice());
    EXPECT_EQ(m_device.GetLastError(), SaveDevice::DEVICEERROR_NONE);

    Bytes block = m_default;
    block.resize(16384);
    EXPECT_EQ(ReadHostFile(GetSaveFolder() / kSaveName), block);

    const Bytes banner = ReadHostFile(GetSaveFolder() / "banner.bin");
    // The size is 160 bytes of header and texts, 192 x 64 x 2 = 24576 for the banner, and 8 x 4608
    // = 36864 for the icons. The last icon therefore starts at 24736 + 7 x 4608, and is filled
    // with 0x10 + 7.
    ASSERT_EQ(banner.size(), 61600u);
    const auto at = [&](int offset, int size) { return Bytes(&banner[offset], &banner[offset] + size); };
    EXPECT_EQ(at(4, 8), (Bytes{0, 0, 0, 0x10, 0xAA, 0xAA, 0, 0}));
    EXPECT_EQ(at(32, 4), (Bytes{0, 'T', 0, 'i'}));
    EXPECT_EQ(at(96, 2), (Bytes{0, 'A'}));
    // The subtitle's field runs from 96 to 160, which is 32 units of two bytes. The text of 44
    // letters is cut so that the last unit remains a terminating zero.
    EXPECT_EQ(at(158, 2), (Bytes{0, 0}));
    EXPECT_EQ(at(160, 24576), Bytes(24576, 0xB0));
    EXPECT_EQ(at(24736 + 7 * 4608, 4608), Bytes(4608, 0x17));
}

TEST_F(Saving, DamagedBannerPicturesDoNotStopTheGameFromSaving)
{
    Bytes cutShort = MakePalette(8, 48, 48, 1);
    // Picture 0 ends at 4680, so the cut falls inside picture 1. The banner's own picture is not
    // on the disc at all.
    cutShort.resize(5000);
    AddDiscFile("DATA/BANNER/ICON.TPL", cutShort);
    m_device.CheckDevice();
    EXPECT_EQ(m_device.GetLastError(), SaveDevice::DEVICEERROR_NONE);
    EXPECT_EQ(fs::file_size(GetSaveFolder() / "banner.bin"), 61600u);
    EXPECT_EQ(m_host.GetReports().size(), 2u);
}

TEST_F(Saving, WhatIsWrittenComesBackAndClearsTheError)
{
    EXPECT_FALSE(m_device.DoesFileExist(kSaveName));
    EXPECT_EQ(m_device.GetLastError(), SaveDevice::DEVICEERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(m_device.WriteFile(kSaveName, m_progress));
    EXPECT_EQ(m_device.GetLastError(), SaveDevice::DEVICEERROR_NONE);
    // 6500 rounded up to a multiple of 32.
    EXPECT_EQ(fs::file_size(GetSaveFolder() / kSaveName), 6528u);

    m_device.CheckDevice();
    m_device.SetLastError(SaveDevice::DEVICEERROR_BUSY);
    EXPECT_EQ(Load(), m_progress);
    EXPECT_EQ(m_device.GetLastError(), SaveDevice::DEVICEERROR_NONE);

    EXPECT_FALSE(m_device.WriteFile("../outside", m_progress));
}

TEST_F(Saving, AFileThatHoldsTheWholeImageIsReadHoweverItIsPadded)
{
    // The sizes lie on both sides of the two edges: 6499 lacks one byte of the image, 6500 just
    // holds it, 6527 is one short of the padded size and 6528 reaches it.
    for (const int size : {kImageSize - 1, kImageSize, kImageSize + 27, kImageSize + 28, NAND_BLOCK_SIZE})
    {
        SCOPED_TRACE(size);
        Bytes file = m_progress;
        file.resize(size);
        WriteHostFile(GetSaveFolder() / kSaveName, file);
        const bool whole = size >= kImageSize;
        EXPECT_EQ(Load(), whole ? m_progress : Bytes());
        EXPECT_EQ(m_device.GetLastError(), whole ? SaveDevice::DEVICEERROR_NONE : SaveDevice::DEVICEERROR_FILE_CORRUPT);
    }
}

TEST_F(Saving, TheCheckReportsTheGravestShortageAndWritesNothing)
{
    // The answers are bits that may be combined, save for the last, which is a result code. A
    // system shortage outranks a home one, and a lack of space outranks a lack of files.
    const std::pair<int, SaveDevice::EDeviceError> cases[] = {
        {0x1 | 0x4, SaveDevice::DEVICEERROR_SYSTEM_NO_SPACE}, {0x1 | 0x8, SaveDevice::DEVICEERROR_SYSTEM_NO_FILES},
        {0x1 | 0x2, SaveDevice::DEVICEERROR_HOME_NO_SPACE},   {0x2, SaveDevice::DEVICEERROR_HOME_NO_FILES},
        {NAND_RESULT_BUSY, SaveDevice::DEVICEERROR_BUSY},
    };
    for (const auto& [answer, error] : cases)
    {
        FailAt(NANDStep::Check, answer);
        m_device.CheckDevice();
        EXPECT_EQ(m_device.GetLastError(), error) << answer;
        EXPECT_TRUE(fs::is_empty(GetSaveFolder()));
    }
}

TEST_F(Saving, TheCheckNeverReplacesASaveThatItMerelyFailedToOpen)
{
    m_device.WriteFile(kSaveName, m_progress);
    int opens = 0;
    NANDSetFaultHook([&](NANDStep step, std::string_view) {
        // Just the first open fails. A check that went on to write the default save would meet no
        // further fault, and the load below would show the loss.
        return step == NANDStep::Open && opens++ == 0 ? NAND_RESULT_BUSY : NAND_RESULT_OK;
    });
    m_device.CheckDevice();
    EXPECT_EQ(m_device.GetLastError(), SaveDevice::DEVICEERROR_BUSY);
    EXPECT_EQ(Load(), m_progress);
}

TEST_F(Saving, EveryFailureSetsAnErrorAndLeavesTheOldSave)
{
    struct Case
    {
        bool writing;
        NANDStep step;
        int result;
        SaveDevice::EDeviceError error;
    };
    const Case cases[] = {
        {false, NANDStep::Open, NAND_RESULT_CORRUPT, SaveDevice::DEVICEERROR_DEVICE_CORRUPT},
        {false, NANDStep::Read, NAND_RESULT_DATA_DAMAGED, SaveDevice::DEVICEERROR_FILE_CORRUPT},
        {false, NANDStep::Read, NAND_RESULT_DATA_ALTERED, SaveDevice::DEVICEERROR_FILE_CORRUPT},
        {false, NANDStep::Read, 64, SaveDevice::DEVICEERROR_FILE_CORRUPT},
        {false, NANDStep::Close, NAND_RESULT_INVALID, SaveDevice::DEVICEERROR_FATAL},
        {true, NANDStep::Open, NAND_RESULT_ALLOC_FAILED, SaveDevice::DEVICEERROR_BUSY},
        {true, NANDStep::Open, NAND_RESULT_ACCESS, SaveDevice::DEVICEERROR_FATAL},
        {true, NANDStep::Write, NAND_RESULT_FULL, SaveDevice::DEVICEERROR_FATAL},
        {true, NANDStep::Write, 64, SaveDevice::DEVICEERROR_FATAL},
        {true, NANDStep::SyncTemporary, NAND_RESULT_CORRUPT, SaveDevice::DEVICEERROR_FATAL},
        {true, NANDStep::Rename, NAND_RESULT_UNKNOWN, SaveDevice::DEVICEERROR_FATAL},
    };
    // Puts the default save in place, as the old save that each failure must leave alone.
    m_device.CheckDevice();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        FailAt(test.step, test.result);
        Bytes image = m_progress;
        EXPECT_FALSE(test.writing ? m_device.WriteFile(kSaveName, image) : m_device.ReadFile(kSaveName, image));
        EXPECT_EQ(m_device.GetLastError(), test.error);
        // A failed read must not have touched the caller's buffer either.
        EXPECT_EQ(image, m_progress);

        // The fault has to go first, or it would strike the load as well.
        NANDSetFaultHook({});
        EXPECT_EQ(Load(), m_default);
    }
}

TEST_F(Saving, AHostDiskThatFillsUpMidwayLeavesTheOldSaveAndNoLitter)
{
    m_device.WriteFile(kSaveName, m_default);
    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight = {1000, usual.rlim_max};
    // Writing past the size limit raises this signal, which by default ends the process. Ignored,
    // it lets the write fail with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = m_device.WriteFile(kSaveName, m_progress);
    // The usual limit returns before the expectations, so that a test log written to a file is not
    // cut off. Raising it again is possible because the hard limit was kept.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Load(), m_default);
    EXPECT_EQ(std::distance(fs::directory_iterator(GetSaveFolder()), {}), 1);
}

TEST_F(Saving, AKillAtAnyStepLeavesTheOldSaveOrTheNew)
{
    const auto firstRun = [&] {
        m_device.CheckDevice();
        m_device.WriteFile(kSaveName, m_progress);
    };
    int steps = 0;
    // Each round starts from an empty folder and kills the child one step later than the last.
    // Nothing but its files survives the child, so the parent's check then acts like the next
    // start of the game.
    for (; KillDuring(steps, firstRun); ++steps)
    {
        m_device.CheckDevice();
        EXPECT_THAT(Load(), testing::AnyOf(m_default, m_progress)) << steps;
        EXPECT_EQ(fs::file_size(GetSaveFolder() / "banner.bin"), 61600u) << steps;
        fs::remove(GetSaveFolder() / kSaveName);
        fs::remove(GetSaveFolder() / "banner.bin");
    }
    // Guards against a hook that is hardly consulted, with which the loop would end early and
    // prove little. The child of the final round ran to its end, so its new save is what loads.
    EXPECT_GT(steps, 25);
    EXPECT_EQ(Load(), m_progress);
}

TEST_F(Saving, ACheckClearsAPendingOperation)
{
    const auto slow = static_cast<SaveDevice::EDeviceOp>(6);
    // While an operation is pending, a second one is refused, even the same one.
    EXPECT_TRUE(m_device.SetDeviceOperation(slow));
    EXPECT_FALSE(m_device.SetDeviceOperation(slow));
    EXPECT_TRUE(m_device.CheckDevice());
    EXPECT_EQ(m_device.GetDeviceOperation(), SaveDevice::DEVICEOP_NONE);
}
} // namespace
