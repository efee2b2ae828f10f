/// A text of 8-bit characters: an id, a path or a token.
#pragma once

#include "Engine/Core/BasicString.h"

class String : public BasicString<char>
{
public:
    using BasicString::BasicString;

    /// Without copy the text is borrowed, and must outlive the string.
    void SetString(const char* text, int length = kMeasure, bool copy = true) { Assign(text, length, copy); }
    void SetString(const String& other) { *this = other; }
    void DeleteString() { Delete(); }

    static String AddStrings(std::string_view a, std::string_view b)
    {
        String sum(a);
        sum.SetLength(static_cast<int>(a.size() + b.size()) + 1);
        std::ranges::copy(b, sum.GetWritableBufferPtr() + a.size());
        return sum;
    }
    String operator+(std::string_view other) const { return AddStrings(*this, other); }
};
