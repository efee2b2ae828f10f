/// A text of wide characters, the form of everything that is shown on the screen.
#pragma once

#include "Engine/Core/BasicString.h"

class WString : public BasicString<wchar_t>
{
public:
    using BasicString::BasicString;

    /// Without copy the text is borrowed, and must outlive the string.
    void SetWString(const wchar_t* text, int length = kMeasure, bool copy = true) { Assign(text, length, copy); }
    void SetWString(const WString& other) { *this = other; }
    void DeleteWString() { Delete(); }
};
