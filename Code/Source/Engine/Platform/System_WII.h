/// The console's settings.
#pragma once

#include "Engine/Core/System.h"

// Picks the language from the console's setting and the locale.
class System_WII : public System
{
public:
    ELanguages GetSystemLanguage(ESystemLocale locale) const override;
};
