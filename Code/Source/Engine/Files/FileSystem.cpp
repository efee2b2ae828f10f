/*
 * Picks where files come from by the current mode, and owns the archives that pak mode reads.
 * ReadWholeFile makes a file, opens it, reads it and moves its buffer out to the caller; a failure
 * to open or read is reported and gives nothing. Initialise empties the archive slots, so
 * AddPakFile has to come after it.
 */
#include "Engine/Files/FileSystem.h"

#include "Console/OS.h"
#include "Engine/Files/FilePacked.h"

namespace
{
bool IsArchiveIndex(int index)
{
    return index >= 0 && index < FileSystem::kMaxArchives;
}
} // namespace

std::unique_ptr<File> FileSystem::CreateFile(int index)
{
    const FileSystem& system = GetInstance();
    if (system.m_mode == MODE_PLAIN)
        return File::CreateFile();
    if (system.m_mode != MODE_PAK || !IsArchiveIndex(index))
        return nullptr;
    const Archive& archive = system.m_archives[index];
    return archive.pak ? FilePacked::CreateFile(*archive.pak, *archive.file) : nullptr;
}

std::optional<File::Buffer> FileSystem::ReadWholeFile(std::string_view path)
{
    // CreateFile gives null in MODE_NONE, the mode before Initialise, so every mode but pak goes
    // straight to the disc here.
    const std::unique_ptr<File> file = GetInstance().m_mode == MODE_PAK ? CreateFile() : File::CreateFile();
    if (!file || !file->Open(path, File::FILEMODE_BINARY))
    {
        ReportBadFile(path, "cannot be opened");
        return std::nullopt;
    }

    std::optional<File::Buffer> contents;
    if (file->ReadAll())
        contents = file->ReleaseBuffer();
    else
        ReportBadFile(path, "cannot be read");
    file->Close();
    return contents;
}

void FileSystem::ReportBadFile(std::string_view path, std::string_view problem)
{
    // emplace reports whether the path was new, so a second problem with the same path stays
    // silent even if it is a different one.
    if (GetInstance().m_reportedPaths.emplace(path).second)
        OSReport("%s %s\n", std::string(path).c_str(), std::string(problem).c_str());
}

void FileSystem::Initialise(EMode mode)
{
    Terminate();
    m_mode = mode;
}

void FileSystem::Terminate()
{
    for (int index = 0; index < kMaxArchives; ++index)
        RemovePakFile(index);
}

bool FileSystem::AddPakFile(int index, std::unique_ptr<PakFile> pak, std::unique_ptr<File> archiveFile)
{
    // An occupied slot is refused, so the old archive has to be removed first. On refusal the pak
    // and file passed in are destroyed.
    if (!IsArchiveIndex(index) || m_archives[index].pak || !pak || !archiveFile)
        return false;
    m_archives[index] = {std::move(pak), std::move(archiveFile)};
    return true;
}

void FileSystem::RemovePakFile(int index)
{
    if (!IsArchiveIndex(index) || !m_archives[index].pak)
        return;
    m_archives[index].file->Close();
    m_archives[index] = {};
}
