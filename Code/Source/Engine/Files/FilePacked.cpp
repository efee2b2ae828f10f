/*
 * Serves one entry of a pak archive as if it were a file of its own. Open looks the entry up,
 * checks its sizes and keeps a copy, and Read then finds the entry's data in the archive file and
 * reads it straight or inflates it. The archive file is borrowed and its position may have been
 * moved by another reader, so a read that wants any bytes seeks first.
 */
#include "Engine/Files/FilePacked.h"

#include "Console/DVD.h"

#include <algorithm>

namespace
{
/// No deflated stream grows by more than this.
constexpr std::int64_t kMaxInflation = 1032;
} // namespace

std::unique_ptr<File> FilePacked::CreateFile(const PakFile& pak, File& archiveFile)
{
    return std::make_unique<FilePacked>(pak, archiveFile);
}

bool FilePacked::Open(std::string_view name, EFileMode)
{
    const PakFileEntry* entry = m_pak.FindPakFile(PakFile::UppercaseName(name));
    m_open = entry && IsSound(*entry);
    if (m_open)
        m_entry = *entry;
    m_size = m_open ? m_entry.GetFileSize() : 0;
    m_position = 0;
    return m_open;
}

bool FilePacked::Close()
{
    DeleteBuffer();
    m_open = false;
    return true;
}

bool FilePacked::Seek(int offset, EFileOrigin origin)
{
    if (origin == FILEORIGIN_CURRENT)
        m_position += offset;
    else
        m_position = origin == FILEORIGIN_END ? m_size - 1 : offset;
    return m_position >= 0 && m_position < m_size;
}

bool FilePacked::DoesFileExist(std::string_view name) const
{
    return m_pak.FindPakFileIndex(name) != -1;
}

bool FilePacked::Read(std::span<std::uint8_t> buffer)
{
    // A request for more than the file holds is refused outright, not partly filled.
    if (!m_open || std::ssize(buffer) > m_size)
        return false;
    if (buffer.empty())
        return true;
    if (!m_archiveFile.Seek(m_pak.GetDataOffset() + m_entry.GetFileOffset(), FILEORIGIN_START))
        return false;
    return m_entry.GetResourceType() == Compression::TYPE_NONE ? m_archiveFile.Read(buffer) : Inflate(buffer);
}

/// An entry's sizes are allocated before its data is seen, so they must be ones that the archive could hold, and
/// no larger than a file on the disc may be.
bool FilePacked::IsSound(const PakFileEntry& entry) const
{
    const bool stored = entry.GetResourceType() == Compression::TYPE_NONE;
    // Widened to 64 bits before adding, since two large offsets from a damaged archive could
    // overflow an int.
    const std::int64_t start = std::int64_t{m_pak.GetDataOffset()} + entry.GetFileOffset();
    const std::int64_t length = stored ? entry.GetFileSize() : entry.GetCompressedSize();
    const int size = entry.GetFileSize();
    // A compressed entry of 100 bytes may claim at most 103200 bytes; a stored one passes this
    // last test because its size is its length.
    return start >= 0 && length >= 0 && start + length <= m_archiveFile.GetSize() && size >= 0 &&
           size <= DVD_MAX_FILE_SIZE && size <= length * kMaxInflation;
}

bool FilePacked::Inflate(std::span<std::uint8_t> buffer)
{
    // zlib fails when its output does not fit, so even a short read inflates the whole file and
    // copies only the front of it. Producing fewer bytes than the entry promised also counts as
    // failure.
    Buffer packed(m_entry.GetCompressedSize());
    Buffer whole(m_size);
    if (!m_archiveFile.Read(packed) ||
        Compression::Decompress(m_entry.GetResourceType(), whole, packed) != whole.size())
        return false;
    std::copy_n(whole.begin(), buffer.size(), buffer.begin());
    return true;
}
