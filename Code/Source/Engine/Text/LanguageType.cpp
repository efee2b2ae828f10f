/*
 * Reads a language's file into one buffer and notes where each string starts, so that a lookup is
 * a plain index. Initialise must come before LoadLanguage, because it sets the type that picks the
 * file. The pointers given out lead into the buffer and last only until it is cleared or loaded
 * again.
 */
#include "Engine/Text/LanguageType.h"

#include "Engine/Core/ByteReader.h"
#include "Engine/Files/FileSystem.h"

#include <array>

namespace
{
// Indexed by ELanguages, so the order must match the enum.
constexpr std::array kFileNames = {"Data\\Lang\\English.txt",        "Data\\Lang\\French.txt",
                                   "Data\\Lang\\Italian.txt",        "Data\\Lang\\German.txt",
                                   "Data\\Lang\\Spanish.txt",        "Data\\Lang\\American.txt",
                                   "Data\\Lang\\AmericanFrench.txt", "Data\\Lang\\AmericanSpanish.txt"};

/// An odd last byte is no character, and is dropped.
std::wstring ReadUnits(std::span<const std::uint8_t> file)
{
    ByteReader reader(file, std::endian::little);
    std::wstring units;
    while (reader.GetRemaining() >= sizeof(std::uint16_t))
        units.push_back(reader.Read<std::uint16_t>());
    return units;
}
} // namespace

void LanguageType::Initialise(ELanguages type)
{
    m_type = type;
    m_buffer.clear();
    m_starts.Delete();
}

void LanguageType::Terminate()
{
    Initialise(LANGUAGES_NONE);
}

bool LanguageType::LoadLanguage()
{
    if (m_type < 0 || m_type >= std::ssize(kFileNames))
        return false;
    const auto file = FileSystem::ReadWholeFile(kFileNames[m_type]);
    if (!file)
        return false;

    m_buffer = ReadUnits(*file);
    m_starts.Clear();
    // The units A, 0, 0, B, 0 give the starts 0, 2 and 3: the empty string keeps its id, and the
    // final 0 begins nothing new.
    for (int unit = 0; unit < std::ssize(m_buffer); ++unit)
        if (unit == 0 || m_buffer[unit - 1] == 0)
            m_starts.Append(unit);
    return true;
}

const wchar_t* LanguageType::GetStringPtrFromId(int id) const
{
    // A last string without its 0 still ends properly, because std::wstring keeps a terminator
    // after its contents.
    return id >= 0 && id < m_starts.GetSize() ? &m_buffer[m_starts[id]] : L"";
}
