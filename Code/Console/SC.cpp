/*
 * Answers both questions from the host's settings, asked afresh at each call.
 */
#include "Console/SC.h"

#include "Console/Host/Host.h"

ESCLanguage SCGetLanguage()
{
    return Console::GetHost().GetSettings().language;
}

ESCSoundMode SCGetSoundMode()
{
    return Console::GetHost().GetSettings().soundMode;
}
