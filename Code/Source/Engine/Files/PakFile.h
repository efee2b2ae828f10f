/// The directory of a pak archive, which knows its files by the CRC-32 of their upper-case paths.
#pragma once

#include "Engine/Files/PakFileEntry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PakFile
{
public:
    /// A path in the form that the archive hashes.
    static std::string UppercaseName(std::string_view path);

    explicit PakFile(int dataOffset) : m_dataOffset(dataOffset) {}

    void AddFile(std::string_view path, const PakFileEntry& entry);

    /// The path is hashed as it is given. These return -1 or null for a file that the archive does not hold.
    int FindPakFileIndex(std::string_view path) const;
    int FindFileIndex(std::uint32_t hash) const;
    const PakFileEntry* FindPakFile(std::string_view path) const;

    /// Where the files' data begins in the archive file.
    int GetDataOffset() const { return m_dataOffset; }

private:
    std::vector<std::uint32_t> m_index;
    std::vector<PakFileEntry> m_entries;
    int m_dataOffset;
};
