/*
 * Keeps one LanguageType for each language number and passes a lookup to the chosen language or to
 * a named one.
 */
#include "Engine/Text/Language.h"

namespace
{
bool HasSlot(ELanguages language)
{
    // The numbers jump from 7 to 9, so 8 passes as well. It has a place in the table but no file,
    // and its texts stay empty.
    return language >= 0 && language < LANGUAGES_NONE;
}
} // namespace

void Language::Initialise()
{
    m_current = LANGUAGES_NONE;
}

void Language::Terminate()
{
    for (LanguageType& language : m_languages)
        language.Terminate();
}

void Language::LoadLanguages(std::span<const ELanguages> languages)
{
    for (const ELanguages language : languages)
    {
        if (!HasSlot(language))
            continue;
        m_languages[language].Initialise(language);
        m_languages[language].LoadLanguage();
    }
}

const wchar_t* Language::GetStringPtrFromId(int id) const
{
    return m_current == LANGUAGES_NONE ? nullptr : GetStringPtrFromId(m_current, id);
}

const wchar_t* Language::GetStringPtrFromId(ELanguages language, int id) const
{
    return HasSlot(language) ? m_languages[language].GetStringPtrFromId(id) : L"";
}
