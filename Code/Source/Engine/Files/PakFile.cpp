/*
 * Keeps path hashes and entries in two parallel arrays, so the index found for a hash is also that
 * of its entry. AddFile converts the path to upper case before hashing but the lookups do not, so
 * callers with a mixed-case path must use UppercaseName first.
 */
#include "Engine/Files/PakFile.h"

#include "Engine/Core/Crc32.h"

namespace
{
std::uint32_t HashPath(std::string_view path)
{
    return Crc32_Calculate({reinterpret_cast<const std::uint8_t*>(path.data()), path.size()});
}
} // namespace

std::string PakFile::UppercaseName(std::string_view path)
{
    std::string name(path);
    for (char& c : name)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

void PakFile::AddFile(std::string_view path, const PakFileEntry& entry)
{
    // Both arrays must grow together, or later indices would pick the wrong entry.
    m_index.Append(HashPath(UppercaseName(path)));
    m_entries.Append(entry);
}

int PakFile::FindPakFileIndex(std::string_view path) const
{
    return FindFileIndex(HashPath(path));
}

const PakFileEntry* PakFile::FindPakFile(std::string_view path) const
{
    const int index = FindPakFileIndex(path);
    return index == -1 ? nullptr : &m_entries[index];
}
