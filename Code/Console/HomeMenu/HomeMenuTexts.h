/// The Home menu's wording in each of the console's languages. It keeps to Latin-1, as the built-in font does.
#pragma once

#include "Console/SC.h"

#include <array>
#include <string_view>

namespace Console
{

struct ControlText
{
    std::wstring_view key;
    std::wstring_view effect;
};

struct HomeMenuTexts
{
    std::wstring_view title;
    std::wstring_view resume;
    std::wstring_view restart;
    std::wstring_view quit;
    std::wstring_view warning;
    std::wstring_view controlsTitle;
    std::array<ControlText, 12> controls;
};

/// English for a language that the font cannot write.
const HomeMenuTexts& GetHomeMenuTexts(ESCLanguage language);

} // namespace Console
