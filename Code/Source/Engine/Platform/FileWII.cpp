/*
 * Reads disc files through the DVD library behind the File interface. Open fills m_info and the
 * size, and each Read starts an asynchronous transfer and then waits in CheckDiscErrors until it
 * ends. The position advances in whole transfer units, not by the bytes asked for, so only the
 * last of a series of reads may have an uneven size if no data is to be skipped.
 */
#include "Engine/Platform/FileWII.h"

#include "Engine/Platform/MemoryManager.h"
#include "Engine/Platform/PowerReset_WII.h"
#include "Engine/Platform/ROMFont_WII.h"

#include <algorithm>

namespace
{
constexpr int kReadPriority = 2;

/// Null for the states that pass by themselves.
const char* GetDiscMessage(DVDState state)
{
    switch (state)
    {
    case DVD_STATE_NO_DISK:
        return FileWII::GetNoDiskMessage();
    case DVD_STATE_WRONG_DISK:
        return FileWII::GetWrongDiskMessage();
    case DVD_STATE_RETRY:
        return FileWII::GetRetryMessage();
    case DVD_STATE_FATAL_ERROR:
        return FileWII::GetFatalErrorMessage();
    default:
        return nullptr;
    }
}
} // namespace

std::unique_ptr<File> File::CreateFile()
{
    return std::make_unique<FileWII>();
}

std::string FileWII::BuildFileName(std::string_view name)
{
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool FileWII::Open(std::string_view name, EFileMode)
{
    m_open = DVDOpen(BuildFileName(name), m_info);
    m_size = m_open ? m_info.length : 0;
    m_position = 0;
    return m_open;
}

bool FileWII::Close()
{
    if (m_open)
        DVDClose(m_info);
    m_open = false;
    return true;
}

bool FileWII::Seek(int, EFileOrigin)
{
    return true;
}

bool FileWII::DoesFileExist(std::string_view name) const
{
    return DVDConvertPathToEntrynum(BuildFileName(name)) != -1;
}

bool FileWII::ReadAll()
{
    // Starts from the front again, whatever was read before.
    m_position = 0;
    return File::ReadAll();
}

bool FileWII::Read(std::span<std::uint8_t> buffer)
{
    // The comparison is signed because the position can pass the end: reading a 100-byte file
    // whole leaves it at 128, and the remainder is then -28.
    if (!m_open || std::ssize(buffer) > m_size - m_position)
        return false;

    // The drive needs a buffer that is aligned and has room for a whole last unit, which the caller's need not be.
    TransferBuffer units = CreateTransferBuffer(buffer.size(), DVD_TRANSFER_UNIT);
    if (!DVDReadAsyncPrio(m_info, units, m_position, kReadPriority))
        return false;
    // The drive may write into the transfer buffer until this returns, so the copy has to come
    // after it.
    CheckDiscErrors();
    m_position += static_cast<int>(units.size());
    std::copy_n(units.begin(), buffer.size(), buffer.begin());
    return true;
}

void FileWII::CheckDiscErrors()
{
    // Only DVD_STATE_END leaves the loop; a fatal error keeps its message up. PowerReset_WII is
    // updated on each pass because the caller is held up here.
    for (DVDState state = DVDGetCommandBlockStatus(m_info.cb); state != DVD_STATE_END;
         state = DVDGetCommandBlockStatus(m_info.cb))
    {
        if (const char* message = GetDiscMessage(state))
            GFX::ROMFont_WII::RenderString(message);
        PowerReset_WII::Update();
    }
}
