/// The console's save memory: one flat folder of the host's. What is written to a file takes effect when the file is
/// closed, whole or not at all.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum NANDResult : int
{
    NAND_RESULT_OK = 0,
    NAND_RESULT_ACCESS = -1,
    NAND_RESULT_ALLOC_FAILED = -2,
    NAND_RESULT_BUSY = -3,
    NAND_RESULT_CORRUPT = -4,
    NAND_RESULT_DATA_DAMAGED = -5,
    NAND_RESULT_EXISTS = -6,
    NAND_RESULT_INVALID = -8,
    NAND_RESULT_FULL = -9,
    NAND_RESULT_NOEXISTS = -12,
    NAND_RESULT_DATA_ALTERED = -15,
    NAND_RESULT_UNKNOWN = -64,
    NAND_RESULT_FATAL_ERROR = -128
};

enum NANDAccess : int
{
    NAND_ACCESS_READ,
    NAND_ACCESS_WRITE
};

enum NANDPermission : std::uint8_t
{
    NAND_PERM_GROUP_READ = 0x04,
    NAND_PERM_OWNER_READ = 0x10,
    NAND_PERM_OWNER_WRITE = 0x20
};

/// What NANDCheck can find lacking.
enum NANDCheckAnswer : unsigned
{
    NAND_CHECK_HOME_NO_SPACE = 0x1,
    NAND_CHECK_HOME_NO_FILES = 0x2,
    NAND_CHECK_SYSTEM_NO_SPACE = 0x4,
    NAND_CHECK_SYSTEM_NO_FILES = 0x8
};

constexpr int NAND_BLOCK_SIZE = 16384;
/// Reads and writes move whole units of this many bytes, at an address that is a multiple of it.
constexpr int NAND_TRANSFER_UNIT = 32;

/// An open file. Its members are the library's own.
struct NANDFileInfo
{
    std::string name;
    std::vector<std::uint8_t> contents;
    std::size_t position = 0;
    NANDAccess access = NAND_ACCESS_READ;
    bool open = false;
    bool writeFailed = false;
};

/// Each of these returns a NANDResult, except that a read or a write that moves anything returns the number of bytes.
int NANDInit();
/// The new file reaches the host when it is first written and closed, so a crash never leaves it there empty.
int NANDCreate(std::string_view name, std::uint8_t permissions);
/// Writing starts at the front of the file and never shortens it.
int NANDOpen(std::string_view name, NANDFileInfo& info, NANDAccess access);
int NANDRead(NANDFileInfo& info, std::span<std::uint8_t> buffer);
int NANDWrite(NANDFileInfo& info, std::span<const std::uint8_t> data);
/// After a failed or short write the file stays as it was.
int NANDClose(NANDFileInfo& info);
/// Asks whether there is room for so many more blocks and files. The answer is made of NANDCheckAnswer bits.
int NANDCheck(int blocks, int files, unsigned& answer);

/// The start of a banner file, which the picture and the icons follow. Numbers and texts are big-endian.
struct NANDBannerHeader
{
    std::array<std::uint8_t, 160> bytes{};
};

/// Texts are cut to 31 characters.
void NANDInitBanner(NANDBannerHeader& header, std::uint32_t flags, std::wstring_view title, std::wstring_view subtitle);
/// Each of the 8 icons has a speed from 1 to 3. The animation ends at the first that has none.
void NANDSetIconSpeed(NANDBannerHeader& header, int icon, int speed);

/// The points at which a test can interfere. The last five are the host's steps inside the close of a written file.
enum class NANDStep
{
    Init,
    Check,
    Create,
    Open,
    Read,
    Write,
    Close,
    CreateTemporary,
    WriteTemporary,
    SyncTemporary,
    Rename,
    SyncFolder
};

/// For tests: the hook is called before each step, and may end the program there. When it returns anything but
/// NAND_RESULT_OK, a negative number is the step's result; a positive one is the number of bytes that a read or a
/// write is cut short to, or the answer of a check.
using NANDFaultHook = std::function<int(NANDStep step, std::string_view name)>;
void NANDSetFaultHook(NANDFaultHook hook);
