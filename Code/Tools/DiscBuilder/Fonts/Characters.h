/// The characters that every font of the game has.
#pragma once

#include <string>

namespace Disc
{
/// In the order of a font's records: Latin-1 from the space on, then the typographer's marks that the texts may use.
inline std::u32string GetFontCharacters()
{
    std::u32string characters;
    for (char32_t character = U' '; character <= U'ÿ'; ++character)
    {
        const bool isControl = character > U'~' && character < U'\u00A0';
        if (!isControl)
            characters += character;
    }
    return characters + U"Œœ–—‘’“”„…";
}
} // namespace Disc
