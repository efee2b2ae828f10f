/// The ways of reading that all the text data files share.
#pragma once

#include "Engine/Text/Parser.h"

#include <span>
#include <string_view>

void SkipToken(Parser& parser);

/// Reads the next token if it is this one.
bool Accept(Parser& parser, std::string_view token);

/// True at the closing tag, which it reads, and at the end of the file, which closes every block.
bool AcceptEnd(Parser& parser, std::string_view closingTag);

/// Reports the next token and passes over it, along with all that follows as far as its closing tag or
/// any other tag.
void SkipUnknownBlock(Parser& parser);

/// Reports the next token and passes over it.
void SkipUnknown(Parser& parser);

// A field is a keyword and a value. Fields come in a fixed order, so the keyword is not looked at.
String ReadWordField(Parser& parser);
int ReadIntField(Parser& parser);
float ReadFloatField(Parser& parser);
Vec3 ReadPosition(Parser& parser);

/// The word's position in a list that follows an enumeration. The list may have null entries.
template <typename Enum>
Enum LookUpWord(std::span<const char* const> words, std::string_view word, Enum fallback)
{
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] && word == words[i])
            return static_cast<Enum>(i);
    return fallback;
}
