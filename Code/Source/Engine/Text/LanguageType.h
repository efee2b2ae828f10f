/// The texts of one language, read from a file of 0-terminated UTF-16LE strings whose ids are their places in it.
#pragma once

#include "Engine/Core/Array.h"
#include "Engine/Text/Languages.h"

#include <string>

class LanguageType
{
public:
    void Initialise(ELanguages type);
    void Terminate();

    /// False when the language's file cannot be read, which leaves it without texts.
    bool LoadLanguage();

    /// Empty for an id that the file does not hold.
    const wchar_t* GetStringPtrFromId(int id) const;

private:
    ELanguages m_type = LANGUAGES_NONE;
    std::wstring m_buffer;
    /// Where each string begins in the buffer.
    Array<int> m_starts;
};
