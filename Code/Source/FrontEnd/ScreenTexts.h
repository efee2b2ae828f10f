/// The lines with which the screens name a mode, a theme or a table.
#pragma once

#include "Engine/Core/Format.h"
#include "Game/GameManager.h"
#include "Game/Helpers.h"
#include "Game/LanguageStrings.h"

/// "Table 3" for index 2.
inline WString FormatNumbered(ELanguageStrings label, int index)
{
    return FormatText(L"%ls %d", GetText(label), index + 1);
}

inline WString FormatThemeLine()
{
    const ETableTheme theme = GameManager::GetInstance().GetTableTheme();
    return FormatText(L"%ls - %ls", FormatNumbered(TEXT_THEME, theme), Helper_GetThemeNameStringPtr(theme));
}

inline WString FormatTableLine()
{
    return FormatNumbered(TEXT_TABLE, GameManager::GetInstance().GetTableNumber());
}

inline WString FormatNumber(long long number)
{
    return FormatText(L"%d", number);
}

/// TEXT_NONE for the modes that have no name.
constexpr ELanguageStrings GetModeName(EGameMode mode)
{
    constexpr std::array<ELanguageStrings, kNumGameModes> kNames = {
        TEXT_MODE_ARCADE, TEXT_MODE_LETTERS, TEXT_MODE_GRANDMASTER, TEXT_NONE, TEXT_MODE_DESTROYITEMS, TEXT_NONE};
    return mode < kNumGameModes ? kNames[mode] : TEXT_NONE;
}
