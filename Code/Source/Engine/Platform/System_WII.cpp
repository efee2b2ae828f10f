/*
 * Turns the console's language setting into the game's language for a given locale. Each locale
 * has its own table, and a setting that the table lacks falls back to that locale's English.
 */
#include "Engine/Platform/System_WII.h"

#include "Console/SC.h"
#include "Engine/Core/Singleton.h"

namespace
{
ELanguages ToEuropeanLanguage(ESCLanguage language)
{
    switch (language)
    {
    case SC_LANGUAGE_GERMAN:
        return LANGUAGES_GERMAN;
    case SC_LANGUAGE_FRENCH:
        return LANGUAGES_FRENCH;
    case SC_LANGUAGE_SPANISH:
        return LANGUAGES_SPANISH;
    case SC_LANGUAGE_ITALIAN:
        return LANGUAGES_ITALIAN;
    default:
        return LANGUAGES_ENGLISH;
    }
}

// Spanish and French have American variants of their own here; a German setting gives
// LANGUAGES_AMERICAN.
ELanguages ToAmericanLanguage(ESCLanguage language)
{
    if (language == SC_LANGUAGE_FRENCH)
        return LANGUAGES_AMERICANFRENCH;
    return language == SC_LANGUAGE_SPANISH ? LANGUAGES_AMERICANSPANISH : LANGUAGES_AMERICAN;
}
} // namespace

System& System::GetInstance()
{
    return Immortal<System_WII>();
}

// A locale that is neither European nor American gives LANGUAGES_NONE, whatever the console's
// setting.
ELanguages System_WII::GetSystemLanguage(ESystemLocale locale) const
{
    if (locale == SYSTEMLOCALE_EUROPEAN)
        return ToEuropeanLanguage(SCGetLanguage());
    return locale == SYSTEMLOCALE_AMERICAN ? ToAmericanLanguage(SCGetLanguage()) : LANGUAGES_NONE;
}
