/// Every text that the player reads, by id, in the chosen language.
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Text/LanguageType.h"
#include "Engine/Text/Languages.h"

#include <array>
#include <span>

class Language : public Singleton<Language>
{
public:
    void Initialise();
    void Terminate();

    void LoadLanguages(std::span<const ELanguages> languages);

    void SetLanguage(ELanguages language) { m_current = language; }
    ELanguages GetCurrentLanguage() const { return m_current; }

    /// Null until a language is chosen.
    const wchar_t* GetStringPtrFromId(int id) const;
    /// Empty when the id is unknown or the language is not loaded. A text stays where it is, across changes of
    /// language, until the texts are unloaded.
    const wchar_t* GetStringPtrFromId(ELanguages language, int id) const;

private:
    ELanguages m_current = LANGUAGES_NONE;
    std::array<LanguageType, LANGUAGES_NONE> m_languages;
};
