/// A file that is stored, plain or compressed, inside a pak archive.
#pragma once

#include "Engine/Files/File.h"
#include "Engine/Files/PakFile.h"

class FilePacked : public File
{
public:
    static std::unique_ptr<File> CreateFile(const PakFile& pak, File& archiveFile);

    FilePacked(const PakFile& pak, File& archiveFile) : m_pak(pak), m_archiveFile(archiveFile) {}

    bool Open(std::string_view name, EFileMode mode) override;
    bool Close() override;
    bool Seek(int offset, EFileOrigin origin) override;
    /// Unlike Open, finds upper-case names only.
    bool DoesFileExist(std::string_view name) const override;
    /// Always reads from the start of the file.
    bool Read(std::span<std::uint8_t> buffer) override;

private:
    bool IsSound(const PakFileEntry& entry) const;
    bool Inflate(std::span<std::uint8_t> buffer);

    const PakFile& m_pak;
    File& m_archiveFile;
    PakFileEntry m_entry{0, 0, 0, Compression::TYPE_NONE};
    std::int64_t m_position = 0;
};
