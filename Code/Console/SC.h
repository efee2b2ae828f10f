/// The console's system configuration.
#pragma once

// The values count up from 0 in this order, so a language inserted in between renumbers those
// after it.
enum ESCLanguage : int
{
    SC_LANGUAGE_JAPANESE,
    SC_LANGUAGE_ENGLISH,
    SC_LANGUAGE_GERMAN,
    SC_LANGUAGE_FRENCH,
    SC_LANGUAGE_SPANISH,
    SC_LANGUAGE_ITALIAN,
    SC_LANGUAGE_DUTCH
};

enum ESCSoundMode : int
{
    SC_SOUND_MONO,
    SC_SOUND_STEREO
};

ESCLanguage SCGetLanguage();
ESCSoundMode SCGetSoundMode();
