#include "Engine/Text/LanguageType.h"

#include "Engine/Files/FileSystem.h"

#include <array>
#include <utility>

namespace
{
constexpr std::array kFileNames = {"Data\\Lang\\English.txt",        "Data\\Lang\\French.txt",
                                   "Data\\Lang\\Italian.txt",        "Data\\Lang\\German.txt",
                                   "Data\\Lang\\Spanish.txt",        "Data\\Lang\\American.txt",
                                   "Data\\Lang\\AmericanFrench.txt", "Data\\Lang\\AmericanSpanish.txt"};

std::vector<std::wstring> SplitStrings(std::span<const std::uint8_t> file)
{
    std::vector<std::wstring> strings;
    std::wstring current;
    for (std::size_t i = 0; i + 1 < file.size(); i += 2)
    {
        const auto unit = static_cast<wchar_t>(file[i] | file[i + 1] << 8);
        if (unit == 0)
            strings.push_back(std::exchange(current, {}));
        else
            current.push_back(unit);
    }
    if (!current.empty())
        strings.push_back(std::move(current));
    return strings;
}
} // namespace

void LanguageType::Initialise(ELanguages type)
{
    m_type = type;
    m_strings.clear();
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
    m_strings = SplitStrings(*file);
    return true;
}

const wchar_t* LanguageType::GetStringPtrFromId(int id) const
{
    return id >= 0 && id < std::ssize(m_strings) ? m_strings[id].c_str() : L"";
}
