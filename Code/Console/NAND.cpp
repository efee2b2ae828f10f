/*
 * Serves save files from one host folder, holding each open file whole in memory. Opening loads
 * the contents, reads and writes move a position through that copy, and closing a written file
 * commits it through a temporary file that is renamed over the old one. NANDInit must come first,
 * since names are refused while the folder is unset. The steps along the way first ask the fault
 * hook, whose answer can end them early.
 */
#include "Console/NAND.h"

#include "Console/Host/Host.h"
#include "Console/MEM.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace
{
// 64 blocks of 16384 bytes make 1 MiB, the limit for loading and for writing alike.
constexpr off_t kMaxFileSize = 64 * NAND_BLOCK_SIZE;
constexpr mode_t kHostPermissions = 0644;

constexpr std::string_view kBannerSignature = "BANR";
constexpr int kBannerFlagsOffset = 4;
constexpr int kBannerSpeedsOffset = 8;
constexpr int kBannerTitleOffset = 32;
constexpr int kBannerSubtitleOffset = 96;
constexpr int kBannerTextLength = 31;

struct SaveMemory
{
    fs::path folder;
    /// Files that have been created but not yet written.
    std::set<std::string, std::less<>> unwritten;
    NANDFaultHook hook;
};

SaveMemory g_memory;

/// Closes a host file when it goes out of scope.
class Descriptor
{
public:
    // The permissions count only when the flags hold O_CREAT. O_CLOEXEC keeps the descriptor out
    // of programs that this process starts.
    Descriptor(const fs::path& path, int flags) : m_value(open(path.c_str(), flags | O_CLOEXEC, kHostPermissions)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Get() const { return m_value; }
    bool IsOpen() const { return m_value >= 0; }
    // The value becomes -1 before the outcome is known, so the destructor cannot close the same
    // number twice.
    bool Close() { return IsOpen() && close(std::exchange(m_value, -1)) == 0; }

private:
    int m_value;
};

NANDResult ToResult(int hostError)
{
    switch (hostError)
    {
    case ENOENT:
        return NAND_RESULT_NOEXISTS;
    case EACCES:
    case EPERM:
    case EROFS:
        return NAND_RESULT_ACCESS;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return NAND_RESULT_FULL;
    case ENOMEM:
        return NAND_RESULT_ALLOC_FAILED;
    case EBUSY:
    case EAGAIN:
        return NAND_RESULT_BUSY;
    case EIO:
        return NAND_RESULT_CORRUPT;
    default:
        return NAND_RESULT_UNKNOWN;
    }
}

int Fault(NANDStep step, std::string_view name = {})
{
    return g_memory.hook ? g_memory.hook(step, name) : NAND_RESULT_OK;
}

/// Names that begin with a dot are kept for the temporary files.
bool IsUsable(std::string_view name)
{
    // A slash would lead out of the folder, and a NUL would end the path early for the host. The
    // explicit length of 2 keeps that NUL in the search set.
    return !g_memory.folder.empty() && !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

int Load(std::string_view name, std::vector<std::uint8_t>& contents)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer; this way the check for a
    // regular file gets to refuse it.
    const Descriptor file(g_memory.folder / name, O_RDONLY | O_NONBLOCK);
    struct stat status = {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0)
        return ToResult(errno);
    // Checked before the resize, so that an oversized file cannot claim the memory.
    if (!S_ISREG(status.st_mode) || status.st_size > kMaxFileSize)
        return NAND_RESULT_DATA_DAMAGED;

    contents.resize(status.st_size);
    const ssize_t count = read(file.Get(), contents.data(), contents.size());
    if (count < 0)
        return ToResult(errno);
    return count == status.st_size ? NAND_RESULT_OK : NAND_RESULT_DATA_DAMAGED;
}

int WriteDurably(const fs::path& path, std::string_view name, std::span<const std::uint8_t> contents)
{
    if (const int fault = Fault(NANDStep::CreateTemporary, name))
        return fault;
    // O_TRUNC clears what an interrupted commit left behind, and O_NOFOLLOW refuses a symbolic
    // link in the temporary's place.
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen())
        return ToResult(errno);

    while (!contents.empty())
    {
        if (const int fault = Fault(NANDStep::WriteTemporary, name))
            return fault;
        const ssize_t count = write(file.Get(), contents.data(), contents.size());
        if (count < 0 && errno != EINTR)
            return ToResult(errno);
        // A write may take only part of the bytes, and the rest goes round again. After EINTR the
        // count is -1, which becomes 0, so the same bytes are retried.
        contents = contents.subspan(std::max<ssize_t>(count, 0));
    }

    if (const int fault = Fault(NANDStep::SyncTemporary, name))
        return fault;
    // The contents must be on the disk before the rename; otherwise a crash could leave the real
    // name on a file without its data.
    return fsync(file.Get()) == 0 && file.Close() ? NAND_RESULT_OK : ToResult(errno);
}

int Rename(const fs::path& from, std::string_view name)
{
    if (const int fault = Fault(NANDStep::Rename, name))
        return fault;
    return rename(from.c_str(), (g_memory.folder / name).c_str()) == 0 ? NAND_RESULT_OK : ToResult(errno);
}

int SyncFolder(std::string_view name)
{
    if (const int fault = Fault(NANDStep::SyncFolder, name))
        return fault;
    // Syncing the folder makes the rename itself last through a crash.
    const Descriptor folder(g_memory.folder, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    return folder.IsOpen() && (fsync(folder.Get()) == 0 || errno == EINVAL) ? NAND_RESULT_OK : ToResult(errno);
}

/// The rename is the one moment at which the old contents give way to the new.
int Commit(const std::string& name, std::span<const std::uint8_t> contents)
{
    // "save" is written as ".save.new", which cannot collide with a save because IsUsable refuses
    // a leading dot.
    const fs::path temporary = g_memory.folder / ("." + name + ".new");
    int result = WriteDurably(temporary, name, contents);
    if (result == NAND_RESULT_OK)
        result = Rename(temporary, name);
    // After the rename there is no temporary left to remove. If the folder sync fails, the error
    // is returned although the new contents are already in place.
    if (result == NAND_RESULT_OK)
        return SyncFolder(name);
    unlink(temporary.c_str());
    return result;
}

/// The number of bytes that a read or a write may move, or the result that stops it.
int Allowance(const NANDFileInfo& info, NANDAccess access, std::span<const std::uint8_t> buffer)
{
    if (!info.open || !MEMIsTransferable(buffer))
        return NAND_RESULT_INVALID;
    if (info.access != access)
        return NAND_RESULT_ACCESS;
    if (access == NAND_ACCESS_WRITE && info.position + buffer.size() > kMaxFileSize)
        return NAND_RESULT_FULL;
    const int wanted = static_cast<int>(std::min<std::size_t>(buffer.size(), kMaxFileSize));
    const int fault = Fault(access == NAND_ACCESS_READ ? NANDStep::Read : NANDStep::Write, info.name);
    // A negative fault is below any wanted count and comes out as the result; a positive one
    // shortens the transfer, so 64 on a request for 128 gives 64.
    return fault == NAND_RESULT_OK ? wanted : std::min(fault, wanted);
}

void PutBigEndian(std::span<std::uint8_t> field, std::uint32_t value)
{
    // Fills the field from its last byte, so 0x0102 in two bytes becomes 01 02.
    for (auto byte = field.rbegin(); byte != field.rend(); ++byte, value >>= 8)
        *byte = static_cast<std::uint8_t>(value);
}

void PutText(std::span<std::uint8_t> field, std::wstring_view text)
{
    // 31 characters take 62 of the 64 bytes between title and subtitle, so a zero character
    // remains at the end of the cleared field.
    for (const wchar_t character : text.substr(0, kBannerTextLength))
    {
        PutBigEndian(field.first(2), character);
        field = field.subspan(2);
    }
}
} // namespace

int NANDInit()
{
    g_memory.folder = Console::GetHost().GetSaveFolder();
    g_memory.unwritten.clear();
    if (const int fault = Fault(NANDStep::Init))
        return fault;
    std::error_code error;
    fs::create_directories(g_memory.folder, error);
    return error ? NAND_RESULT_FATAL_ERROR : NAND_RESULT_OK;
}

int NANDCreate(std::string_view name, std::uint8_t)
{
    if (!IsUsable(name))
        return NAND_RESULT_INVALID;
    if (const int fault = Fault(NANDStep::Create, name))
        return fault;
    std::error_code error;
    // The set also catches a second create of a name that has not reached the host yet.
    if (fs::exists(g_memory.folder / name, error) || !g_memory.unwritten.emplace(name).second)
        return NAND_RESULT_EXISTS;
    return NAND_RESULT_OK;
}

int NANDOpen(std::string_view name, NANDFileInfo& info, NANDAccess access)
{
    info = {};
    if (!IsUsable(name))
        return NAND_RESULT_INVALID;
    if (const int fault = Fault(NANDStep::Open, name))
        return fault;

    // A new file has nothing on the host to load. Opening it for reading still goes to the host
    // and reports NAND_RESULT_NOEXISTS.
    const bool isNew = access == NAND_ACCESS_WRITE && g_memory.unwritten.contains(name);
    const int result = isNew ? NAND_RESULT_OK : Load(name, info.contents);
    info.name = name;
    info.access = access;
    // After a failed open, reads, writes and the close all return NAND_RESULT_INVALID.
    info.open = result == NAND_RESULT_OK;
    return result;
}

int NANDRead(NANDFileInfo& info, std::span<std::uint8_t> buffer)
{
    const int allowed = Allowance(info, NAND_ACCESS_READ, buffer);
    if (allowed < 0)
        return allowed;
    // A file of 40 bytes read through a 32-byte buffer gives 32, then 8, then 0 at the end.
    const std::size_t count = std::min<std::size_t>(allowed, info.contents.size() - info.position);
    std::ranges::copy(std::span(info.contents).subspan(info.position, count), buffer.begin());
    info.position += count;
    return static_cast<int>(count);
}

int NANDWrite(NANDFileInfo& info, std::span<const std::uint8_t> data)
{
    const int allowed = Allowance(info, NAND_ACCESS_WRITE, data);
    // Even a shortened write copies nothing, and the mark makes NANDClose skip the commit.
    if (allowed != std::ssize(data))
    {
        info.writeFailed = true;
        return allowed;
    }
    // Writing 32 bytes at the front of a 96-byte file keeps the other 64.
    info.contents.resize(std::max(info.contents.size(), info.position + data.size()));
    std::ranges::copy(data, std::span(info.contents).subspan(info.position).begin());
    info.position += data.size();
    return allowed;
}

int NANDClose(NANDFileInfo& info)
{
    // The caller's info is emptied first, so a second close is invalid however this one ends.
    const NANDFileInfo file = std::exchange(info, {});
    if (!file.open)
        return NAND_RESULT_INVALID;
    g_memory.unwritten.erase(file.name);
    if (const int fault = Fault(NANDStep::Close, file.name))
        return fault;
    return file.access == NAND_ACCESS_WRITE && !file.writeFailed ? Commit(file.name, file.contents) : NAND_RESULT_OK;
}

int NANDCheck(int blocks, int files, unsigned& answer)
{
    answer = 0;
    const int fault = Fault(NANDStep::Check);
    if (fault < 0)
        return fault;
    struct statvfs volume = {};
    if (statvfs(g_memory.folder.c_str(), &volume) != 0)
        return NAND_RESULT_FATAL_ERROR;

    // A positive fault supplies the first answer bits, and real shortages are added to them.
    answer = fault;
    if (std::cmp_less(volume.f_bavail * volume.f_frsize, std::int64_t{blocks} * NAND_BLOCK_SIZE))
        answer |= NAND_CHECK_SYSTEM_NO_SPACE;
    // A volume without a limit on files gives their total as 0.
    if (volume.f_files != 0 && std::cmp_less(volume.f_favail, files))
        answer |= NAND_CHECK_SYSTEM_NO_FILES;
    return NAND_RESULT_OK;
}

void NANDInitBanner(NANDBannerHeader& header, std::uint32_t flags, std::wstring_view title, std::wstring_view subtitle)
{
    header = {};
    const std::span bytes(header.bytes);
    std::ranges::copy(kBannerSignature, bytes.begin());
    PutBigEndian(bytes.subspan(kBannerFlagsOffset, sizeof flags), flags);
    PutText(bytes.subspan(kBannerTitleOffset), title);
    PutText(bytes.subspan(kBannerSubtitleOffset), subtitle);
}

void NANDSetIconSpeed(NANDBannerHeader& header, int icon, int speed)
{
    // Two bits for each icon, from the low end of a 16-bit field.
    const std::span field = std::span(header.bytes).subspan(kBannerSpeedsOffset, 2);
    const unsigned speeds = field[0] << 8 | field[1];
    // For icon 1 at speed 3, bits 2 and 3 are cleared and then set to 0xC; the other icons keep
    // theirs.
    PutBigEndian(field, (speeds & ~(3u << 2 * icon)) | speed << 2 * icon);
}

void NANDSetFaultHook(NANDFaultHook hook)
{
    g_memory.hook = std::move(hook);
}
