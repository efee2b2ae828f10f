#include "Engine/Files/PakFile.h"

#include "Engine/Core/Crc32.h"

#include <algorithm>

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
    m_index.push_back(HashPath(UppercaseName(path)));
    m_entries.push_back(entry);
}

int PakFile::FindPakFileIndex(std::string_view path) const
{
    return FindFileIndex(HashPath(path));
}

int PakFile::FindFileIndex(std::uint32_t hash) const
{
    const auto found = std::ranges::find(m_index, hash);
    return found == m_index.end() ? -1 : static_cast<int>(found - m_index.begin());
}

const PakFileEntry* PakFile::FindPakFile(std::string_view path) const
{
    const int index = FindPakFileIndex(path);
    return index == -1 ? nullptr : &m_entries[index];
}
