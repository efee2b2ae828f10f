/*
 * Keeps the game's save and its banner in the console's NAND memory. Each file operation opens,
 * transfers and closes within one call, and leaves its outcome in the last error as well as in its
 * return value. A device check goes further: it looks for both files, asks for room for whatever
 * is missing, and writes the default save and then the banner. Transfers go through aligned
 * buffers whose size is a whole number of units.
 */
#include "Engine/Platform/SaveDevice_WII.h"

#include "Console/NAND.h"
#include "Engine/Platform/MemoryManager.h"
#include "Engine/Platform/SaveBanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
constexpr std::uint8_t gPermissions = NAND_PERM_OWNER_READ | NAND_PERM_OWNER_WRITE | NAND_PERM_GROUP_READ;

/// The first that applies is the one that the player is told of.
constexpr std::array<std::pair<NANDCheckAnswer, SaveDevice::EDeviceError>, 4> kShortages = {{
    {NAND_CHECK_SYSTEM_NO_SPACE, SaveDevice::DEVICEERROR_SYSTEM_NO_SPACE},
    {NAND_CHECK_SYSTEM_NO_FILES, SaveDevice::DEVICEERROR_SYSTEM_NO_FILES},
    {NAND_CHECK_HOME_NO_SPACE, SaveDevice::DEVICEERROR_HOME_NO_SPACE},
    {NAND_CHECK_HOME_NO_FILES, SaveDevice::DEVICEERROR_HOME_NO_FILES},
}};

/// The error for a call that did not do what it was asked. Whatever has no error of its own is fatal.
SaveDevice::EDeviceError ToError(int nandResult)
{
    switch (nandResult)
    {
    case NAND_RESULT_DATA_DAMAGED:
    case NAND_RESULT_DATA_ALTERED:
        return SaveDevice::DEVICEERROR_FILE_CORRUPT;
    case NAND_RESULT_CORRUPT:
        return SaveDevice::DEVICEERROR_DEVICE_CORRUPT;
    case NAND_RESULT_BUSY:
    case NAND_RESULT_ALLOC_FAILED:
        return SaveDevice::DEVICEERROR_BUSY;
    default:
        return SaveDevice::DEVICEERROR_FATAL;
    }
}

SaveDevice::EDeviceError ToOpenError(int nandResult)
{
    // Only opening an existing file can turn up a missing one as an ordinary answer. WriteFile
    // uses ToError instead, because OpenForWriting creates what is missing.
    return nandResult == NAND_RESULT_NOEXISTS ? SaveDevice::DEVICEERROR_FILE_NOT_FOUND : ToError(nandResult);
}

/// The console's save memory has no slow form of these operations, so they are never left pending.
bool CompletesAtOnce(SaveDevice::EDeviceOp operation)
{
    // Of the operations from 0 to 9 only 6 is left out. It is passed on to the base class
    // unchanged.
    constexpr std::array kImmediate = {0, 1, 2, 3, 4, 5, 7, 8, 9};
    return std::ranges::find(kImmediate, operation) != kImmediate.end();
}

int OpenForWriting(std::string_view name, NANDFileInfo& file)
{
    const int result = NANDOpen(name, file, NAND_ACCESS_WRITE);
    // Returns success and all other failures alike. Only a missing file leads on to its creation.
    if (result != NAND_RESULT_NOEXISTS)
        return result;
    const int created = NANDCreate(name, gPermissions);
    // Creating does not open the file, so a second NANDOpen has to fill `file`.
    return created == NAND_RESULT_OK ? NANDOpen(name, file, NAND_ACCESS_WRITE) : created;
}

TransferBuffer Padded(std::span<const std::uint8_t> data, std::size_t unit)
{
    // The buffer starts as zeros, so whatever the copy does not reach is zero padding.
    TransferBuffer buffer = CreateTransferBuffer(data.size(), unit);
    std::ranges::copy(data, buffer.begin());
    return buffer;
}
} // namespace

int SaveDevice_WII::GetFSBlockCount(int bytes)
{
    // Rounds up: a single byte takes a whole block, and 0 bytes take none.
    return (bytes + NAND_BLOCK_SIZE - 1) / NAND_BLOCK_SIZE;
}

void SaveDevice_WII::SetComments(std::wstring_view title, std::wstring_view subtitle)
{
    m_title = title;
    m_subtitle = subtitle;
}

void SaveDevice_WII::Initialise()
{
    SaveDevice::Initialise();
    if (const int result = NANDInit(); result != NAND_RESULT_OK)
        SetLastError(ToError(result));
    SetDeviceState(DEVICESTATE_READY);
}

bool SaveDevice_WII::SetDeviceOperation(EDeviceOp operation)
{
    // The whole check runs before the base class is told of the operation. CheckNAND returns
    // nothing; its outcome is in the last error.
    if (operation == DEVICEOP_CHECK)
        CheckNAND();
    return SaveDevice::SetDeviceOperation(CompletesAtOnce(operation) ? DEVICEOP_NONE : operation);
}

void SaveDevice_WII::SetDeviceState(EDeviceState state)
{
    // As the work is done within the call, a busy state would have nothing to end it.
    SaveDevice::SetDeviceState(state == DEVICESTATE_BUSY ? DEVICESTATE_READY : state);
}

bool SaveDevice_WII::CheckDevice()
{
    return SetDeviceOperation(DEVICEOP_CHECK);
}

bool SaveDevice_WII::DoesFileExist(std::string_view name)
{
    NANDFileInfo file;
    if (const int result = NANDOpen(name, file, NAND_ACCESS_READ); result != NAND_RESULT_OK)
        return Fail(ToOpenError(result));
    // Existence is proved by opening, so the file has to be closed again, and a failed close makes
    // the answer false.
    return Finish(DEVICEERROR_NONE, NANDClose(file));
}

bool SaveDevice_WII::WriteFile(std::string_view name, std::span<const std::uint8_t> data)
{
    NANDFileInfo file;
    if (const int result = OpenForWriting(name, file); result != NAND_RESULT_OK)
        return Fail(ToError(result));

    const TransferBuffer buffer = Padded(data, NAND_TRANSFER_UNIT);
    const int written = NANDWrite(file, buffer);
    // A short write gives a count, not an error code, so ToError makes it fatal. The close is an
    // argument of Finish and so runs after a failed write too.
    return Finish(written == std::ssize(buffer) ? DEVICEERROR_NONE : ToError(written), NANDClose(file));
}

bool SaveDevice_WII::ReadFile(std::string_view name, std::span<std::uint8_t> data)
{
    NANDFileInfo file;
    if (const int result = NANDOpen(name, file, NAND_ACCESS_READ); result != NAND_RESULT_OK)
        return Fail(ToOpenError(result));

    // The game writes whole units, but a file that holds the whole of the data is good however it was padded.
    TransferBuffer buffer = CreateTransferBuffer(data.size(), NAND_TRANSFER_UNIT);
    const int count = NANDRead(file, buffer);
    EDeviceError error = DEVICEERROR_NONE;
    // Compared with the data, not with the padded buffer. With a unit of 32, 100 bytes are read
    // into 128: a file of 100 passes, while one of 99 counts as corrupt.
    if (count < std::ssize(data))
        error = count < 0 ? ToError(count) : DEVICEERROR_FILE_CORRUPT;
    if (!Finish(error, NANDClose(file)))
        return false;
    // Copied only after the read and the close have both succeeded, so a failure leaves the
    // caller's data untouched.
    std::copy_n(buffer.begin(), data.size(), data.begin());
    return true;
}

bool SaveDevice_WII::Create(std::string_view)
{
    // No file is made here, hence false, but with no error set. WriteFile creates a missing file
    // itself.
    SetLastError(DEVICEERROR_NONE);
    return false;
}

void SaveDevice_WII::CheckNAND()
{
    // A save that cannot be opened just now is not a missing one, and must not be replaced with the default.
    const bool needSave = !DoesFileExist(m_filename);
    if (needSave && GetLastError() != DEVICEERROR_FILE_NOT_FOUND)
        return;
    // Unlike the save, a banner that fails to open for any reason is written anew, since it holds
    // nothing of the player's.
    const bool needBanner = !DoesFileExist(SaveBanner::kFilename);
    // Clears what the two probes left behind: a missing file is expected here and is no error of
    // the check.
    SetLastError(DEVICEERROR_NONE);
    if (!needSave && !needBanner)
        return;

    const int saveBlocks = needSave ? GetFSBlockCount(static_cast<int>(m_defaultImage.size())) : 0;
    const int bannerBlocks = needBanner ? GetFSBlockCount(SaveBanner::kFileSize) : 0;
    // Room for both files is asked for at once, so the save is not written when the banner would
    // no longer fit.
    if (!HasRoomFor(saveBlocks + bannerBlocks, int{needSave} + int{needBanner}))
        return;
    // Padded to whole blocks, matching the count above. If this fails, the banner is not tried and
    // the error of the save stands.
    if (needSave && !WriteFile(m_filename, Padded(m_defaultImage, NAND_BLOCK_SIZE)))
        return;
    if (needBanner)
        WriteFile(SaveBanner::kFilename, SaveBanner::Build(m_title, m_subtitle));
}

bool SaveDevice_WII::HasRoomFor(int blocks, int files)
{
    unsigned answer = 0;
    if (const int result = NANDCheck(blocks, files, answer); result != NAND_RESULT_OK)
        return Fail(ToError(result));
    for (const auto& [shortage, error] : kShortages)
    {
        // The answer is a set of bits and may hold several shortages; the table's order picks one.
        if (answer & shortage)
            return Fail(error);
    }
    return true;
}

bool SaveDevice_WII::Fail(EDeviceError error)
{
    SetLastError(error);
    return false;
}

/// Sets the last error of an operation that has opened, used and closed a file.
bool SaveDevice_WII::Finish(EDeviceError transferError, int closeResult)
{
    const EDeviceError closeError = closeResult == NAND_RESULT_OK ? DEVICEERROR_NONE : DEVICEERROR_FATAL;
    // The transfer's error hides that of the close, as it is the earlier and more exact one.
    SetLastError(transferError == DEVICEERROR_NONE ? closeError : transferError);
    return GetLastError() == DEVICEERROR_NONE;
}
