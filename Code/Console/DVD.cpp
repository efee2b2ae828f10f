/*
 * Serves files from a host folder through a sorted index of lower-case paths, which DVDInit
 * builds. DVDOpen turns a path into an entry number, and DVDReadAsyncPrio only checks and records
 * a request. The reading itself happens in DVDGetCommandBlockStatus, so a read gets nowhere until
 * it is polled. Entry numbers are places in the index, so they hold only until DVDInit rebuilds
 * it.
 */
#include "Console/DVD.h"

#include "Console/Host/Host.h"
#include "Console/MEM.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct Entry
{
    std::string key;
    fs::path path;
    int length = 0;
};

struct Drive
{
    fs::path folder;
    /// Sorted by key.
    std::vector<Entry> entries;
    DVDFaults faults;
};

Drive g_drive;

/// Paths are only ever looked up by their keys, never handed to the host, so none can lead out of the folder.
std::string MakeKey(std::string_view path)
{
    // "/Data/../Snd/A.bin" becomes "snd/a.bin". A path that climbs above the top keeps its leading
    // dots and so matches no key.
    std::string key = fs::path(path).lexically_normal().relative_path().generic_string();
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

bool IsDiscPresent()
{
    std::error_code error;
    return fs::is_directory(g_drive.folder, error);
}

/// Takes the file's length afresh, since the disc can be rebuilt under a running game.
bool Measure(Entry& entry)
{
    std::error_code error;
    // The link's own status is asked for, not its target's, so symbolic links are left out along
    // with folders.
    if (!fs::is_regular_file(fs::symlink_status(entry.path, error)))
        return false;
    const std::uintmax_t size = fs::file_size(entry.path, error);
    if (error || size > DVD_MAX_FILE_SIZE)
        return false;
    entry.length = static_cast<int>(size);
    return true;
}

DVDState TryRead(const DVDCommandBlock& block)
{
    const Entry& entry = g_drive.entries[block.entry];
    // DVD_STATE_END is 0, so only some other state counts as a fault here.
    if (const DVDState fault = g_drive.faults.readState ? g_drive.faults.readState(entry.key) : DVD_STATE_END)
        return fault;

    std::ifstream file(entry.path, std::ios::binary);
    file.seekg(block.offset);
    if (file)
        file.read(reinterpret_cast<char*>(block.buffer.data()), std::ssize(block.buffer));
    // A read that falls short of the measured length is tried again rather than padded. For a file
    // of 40 bytes and a buffer of 64, 40 must arrive and the other 24 are zeroed.
    if (file.gcount() < std::min<std::streamsize>(std::ssize(block.buffer), entry.length - block.offset))
        return IsDiscPresent() ? DVD_STATE_RETRY : DVD_STATE_NO_DISK;
    std::ranges::fill(block.buffer.subspan(file.gcount()), 0);
    return DVD_STATE_END;
}
} // namespace

void DVDInit()
{
    g_drive.folder = Console::GetHost().GetDiscFolder();
    g_drive.entries.clear();

    std::error_code error;
    fs::recursive_directory_iterator item(g_drive.folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && item != fs::end(item); item.increment(error))
    {
        Entry entry{MakeKey(item->path().lexically_relative(g_drive.folder).native()), item->path()};
        if (Measure(entry))
            g_drive.entries.push_back(std::move(entry));
    }
    std::ranges::sort(g_drive.entries, {}, &Entry::key);
}

int DVDConvertPathToEntrynum(std::string_view path)
{
    const std::string key = MakeKey(path);
    const auto found = std::ranges::lower_bound(g_drive.entries, key, {}, &Entry::key);
    return found != g_drive.entries.end() && found->key == key ? static_cast<int>(found - g_drive.entries.begin()) : -1;
}

bool DVDOpen(std::string_view path, DVDFileInfo& info)
{
    // Cleared first, so that a failed open leaves the entry at -1, which DVDReadAsyncPrio refuses.
    info = {};
    const int number = DVDConvertPathToEntrynum(path);
    if (number == -1)
        return false;
    Entry& entry = g_drive.entries[number];
    if (g_drive.faults.refuseOpen && g_drive.faults.refuseOpen(entry.key))
        return false;

    // With the disc out, the index answers for it and the read does the waiting.
    if (!(Measure(entry) && std::ifstream(entry.path)) && IsDiscPresent())
        return false;
    info.cb.entry = number;
    info.length = entry.length;
    return true;
}

void DVDClose(DVDFileInfo& info)
{
    info = {};
}

bool DVDReadAsyncPrio(DVDFileInfo& info, std::span<std::uint8_t> buffer, int offset, int)
{
    // The read may pass the file's end by less than one unit: a file of 40 bytes allows 64 from
    // the start, but not 96.
    const bool inFile = offset >= 0 && offset + std::ssize(buffer) < info.length + DVD_TRANSFER_UNIT;
    if (info.cb.entry == -1 || !inFile || !MEMIsTransferable(buffer))
        return false;
    info.cb = {DVD_STATE_BUSY, info.cb.entry, offset, buffer};
    return true;
}

DVDState DVDGetCommandBlockStatus(DVDCommandBlock& block)
{
    // Once a read has ended its buffer is not written again, however often the status is asked.
    // Any other state, even a fatal error, leads to another try.
    if (block.state != DVD_STATE_END)
        block.state = TryRead(block);
    return block.state;
}

void DVDSetFaults(DVDFaults faults)
{
    g_drive.faults = std::move(faults);
}
