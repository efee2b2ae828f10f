/// The disc drive. The disc is a folder, whose files are found without regard to case and nothing else is reachable.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

enum DVDState : int
{
    DVD_STATE_FATAL_ERROR = -1,
    DVD_STATE_END = 0,
    DVD_STATE_BUSY = 1,
    DVD_STATE_NO_DISK = 4,
    DVD_STATE_WRONG_DISK = 6,
    DVD_STATE_RETRY = 11
};

/// Reads move whole units of this many bytes, to an address that is a multiple of it.
constexpr int DVD_TRANSFER_UNIT = 32;
/// Files are read whole, and the console has nowhere to put one that is larger.
constexpr int DVD_MAX_FILE_SIZE = 64 * 1024 * 1024;

/// A read in progress. Its members are the library's own.
struct DVDCommandBlock
{
    DVDState state = DVD_STATE_END;
    int entry = -1;
    int offset = 0;
    std::span<std::uint8_t> buffer;
};

struct DVDFileInfo
{
    DVDCommandBlock cb;
    int length = 0;
};

/// Indexes the host's disc folder. Until then the disc is empty.
void DVDInit();

/// The number of the file at a path with slashes, or -1.
int DVDConvertPathToEntrynum(std::string_view path);

bool DVDOpen(std::string_view path, DVDFileInfo& info);
void DVDClose(DVDFileInfo& info);

/// Starts a read of whole units; the part of the last unit that lies past the file's end reads as zeros. The buffer
/// must last until the command block's status is DVD_STATE_END.
bool DVDReadAsyncPrio(DVDFileInfo& info, std::span<std::uint8_t> buffer, int offset, int priority);

/// The drive has another go at an unfinished read each time that it is asked.
DVDState DVDGetCommandBlockStatus(DVDCommandBlock& block);

/// For tests: makes the drive fail. Either may be empty.
struct DVDFaults
{
    /// True makes the file fail to open. Paths are given in lower case.
    std::function<bool(std::string_view path)> refuseOpen;
    /// Asked before each go at a read. Anything but DVD_STATE_END is reported instead of reading.
    std::function<DVDState(std::string_view path)> readState;
};

void DVDSetFaults(DVDFaults faults);
