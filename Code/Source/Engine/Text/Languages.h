/// The languages that a text file can be in. The save file stores these numbers.
#pragma once

enum ELanguages : int
{
    LANGUAGES_ENGLISH,
    LANGUAGES_FRENCH,
    LANGUAGES_ITALIAN,
    LANGUAGES_GERMAN,
    LANGUAGES_SPANISH,
    LANGUAGES_AMERICAN,
    LANGUAGES_AMERICANFRENCH,
    LANGUAGES_AMERICANSPANISH,
    LANGUAGES_NONE = 9
};
