/// The ids of the texts that the game shows.
#pragma once

#include "Engine/Text/Language.h"

enum ELanguageStrings : int
{
#define ZW_TEXT(name, id) TEXT_##name = (id),
#define ZW_TEXT_RUN(name, first, count) TEXT_##name##_FIRST = (first), TEXT_##name##_LAST = (first) + (count)-1,
#include "Game/LanguageStrings.def"
#undef ZW_TEXT
#undef ZW_TEXT_RUN

    TEXT_NONE = 462
};

/// The text in the current language; empty, never null, when there is none.
inline const wchar_t* GetText(ELanguageStrings id)
{
    const wchar_t* text = id == TEXT_NONE ? nullptr : Language::GetInstance().GetStringPtrFromId(id);
    return text ? text : L"";
}
