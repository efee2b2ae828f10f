/// Decides where game data comes from: plain disc files, or a pak archive.
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Files/File.h"
#include "Engine/Files/PakFile.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class FileSystem : public Singleton<FileSystem>
{
public:
    enum EMode : int
    {
        MODE_PLAIN,
        MODE_PAK,
        MODE_NONE
    };

    static constexpr int kMaxArchives = 1;

    /// A file of the current mode; in pak mode, one of the given archive. Null when there is nothing to read from.
    static std::unique_ptr<File> CreateFile(int index = 0);

    /// The contents of a file: from the archive in pak mode, otherwise from the disc, even before Initialise. A file
    /// that cannot be read gives nothing and is reported.
    static std::optional<File::Buffer> ReadWholeFile(std::string_view path);

    /// Tells the developer what is wrong with a file ("is not a font"), once for each file.
    static void ReportBadFile(std::string_view path, std::string_view problem);

    void Initialise(EMode mode);
    void Terminate();
    EMode GetMode() const { return m_mode; }

    /// Serves pak mode's files from an archive's directory and the open file that holds its data, which must be
    /// able to seek, as a disc file is not. Files made from an archive must not be used after it has been removed.
    bool AddPakFile(int index, std::unique_ptr<PakFile> pak, std::unique_ptr<File> archiveFile);
    void RemovePakFile(int index);

private:
    struct Archive
    {
        std::unique_ptr<PakFile> pak;
        std::unique_ptr<File> file;
    };

    EMode m_mode = MODE_NONE;
    std::array<Archive, kMaxArchives> m_archives;
    std::set<std::string> m_reportedPaths;
};
