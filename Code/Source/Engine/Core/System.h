/// What the engine asks of the machine's own settings.
#pragma once

#include "Engine/Text/Languages.h"

class System
{
public:
    enum ESystemLocale : int
    {
        SYSTEMLOCALE_EUROPEAN,
        SYSTEMLOCALE_AMERICAN
    };

    /// The platform's system; its back end defines this.
    static System& GetInstance();

    virtual ~System() = default;

    /// The game's language that is nearest to the machine's, among those that are sold in the locale.
    virtual ELanguages GetSystemLanguage(ESystemLocale locale) const = 0;
};
