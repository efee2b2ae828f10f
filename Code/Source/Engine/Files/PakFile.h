/// The directory of a pak archive, which knows its files by the CRC-32 of their upper-case paths.
#pragma once

#include "Engine/Core/Array.h"
#include "Engine/Files/PakFileEntry.h"

#include <cstdint>
#include <string>
#include <string_view>

class PakFile
{
public:
    /// A path in the form that the archive hashes.
    static std::string UppercaseName(std::string_view path);

    explicit PakFile(int dataOffset) : m_dataOffset(dataOffset) {}

    void AddFile(std::string_view path, const PakFileEntry& entry);

    /// The path is hashed as it is given. These return -1 or null for a file that the archive does not hold.
    int FindPakFileIndex(std::string_view path) const;
    int FindFileIndex(std::uint32_t hash) const { return m_index.Find(hash); }
    const PakFileEntry* FindPakFile(std::string_view path) const;

    /// Where the files' data begins in the archive file.
    int GetDataOffset() const { return m_dataOffset; }

private:
    Array<std::uint32_t> m_index;
    Array<PakFileEntry> m_entries;
    int m_dataOffset;
};
