/*
 * Turns one language's source into a map from text id to wording, and that map into the bytes of
 * the language file. The constructor reads the lines in order, decodes each wording and throws a
 * BuildError at the first thing wrong. CheckConversions compares the map with another
 * translation's, and Encode walks the ids from 0 upwards, so that a text's position in the file
 * stands for its id.
 */
#include "Tools/DiscBuilder/Text/Translation.h"

#include "Engine/Core/ByteWriter.h"
#include "Game/LanguageStrings.h"
#include "Tools/Common/Bytes.h"
#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"
#include "Tools/DiscBuilder/Fonts/Characters.h"

#include <algorithm>
#include <bit>

namespace Disc
{
namespace
{
constexpr std::u32string_view kUnusedText = U"!ERROR!";
constexpr std::string_view kLineBreak = "\\n";

/// Takes one UTF-8 character off the front of the text.
char32_t TakeCharacter(std::string_view& text, const Location& where)
{
    static const std::u32string kKnown = GetFontCharacters();
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    // The leading ones give the length in bytes, except that ASCII has none and takes one byte. A
    // text that ends inside a character yields a shorter piece, which the size check below
    // catches.
    const std::string_view bytes = text.substr(0, std::max(leadingOnes, 1));
    const auto continues = [](unsigned char byte) { return std::countl_one(byte) == 1; };
    if (leadingOnes == 1 || std::ssize(bytes) < leadingOnes || !std::ranges::all_of(bytes.substr(1), continues))
        throw BuildError(where, "is not UTF-8");

    // Keeps the payload bits of the lead, then adds six from each later byte: C3 A9 gives 3, then
    // 3 << 6 | 0x29 = 0xE9, an é.
    char32_t character = lead & (0x7F >> leadingOnes);
    for (const char byte : bytes.substr(1))
        character = character << 6 | (byte & 0x3F);
    if (kKnown.find(character) == std::u32string::npos)
        throw BuildError(where, "the fonts lack " + Quote(bytes));
    text.remove_prefix(bytes.size());
    return character;
}

std::u32string Decode(std::string_view text, const Location& where)
{
    if (text.find(kLineBreak) != std::string_view::npos)
        throw BuildError(where, "the fonts cannot draw a line break: the game wraps texts by itself");
    std::u32string wording;
    while (!text.empty())
        wording += TakeCharacter(text, where);
    return wording;
}

/// The conversions in their order, without flags or widths: "%d%ls" of "%02d beans for %ls, 100%%".
std::string ListConversions(std::u32string_view wording)
{
    std::string conversions;
    for (std::size_t at = wording.find(U'%'); at != std::u32string_view::npos; at = wording.find(U'%', at + 1))
    {
        // In "%02d" this skips "02" and the letters are "d"; in "%ls" they are "ls". In "%%" they
        // are the second "%", which is left out, and the search goes on behind it, so it cannot
        // start a conversion. The size limits keep a "%" at the very end within the text.
        const std::size_t start = std::min(wording.find_first_not_of(U"0123456789.+-", at + 1), wording.size());
        at = std::min(wording.find_first_not_of(U'l', start), wording.size());
        const std::u32string_view letters = wording.substr(start, at + 1 - start);
        if (letters != U"%")
            conversions.append("%").append(letters.begin(), letters.end());
    }
    return conversions;
}
} // namespace

Translation::Translation(const std::filesystem::path& source, std::span<const TextName> names)
{
    std::map<std::string, int> timesGiven;
    for (const SourceLine& line : ReadLines(source))
    {
        const Assignment text = ParseAssignment(line.text, line.where);
        const auto name = std::ranges::find(names, text.name, &TextName::name);
        if (name == names.end())
            throw BuildError(line.where, "the game has no text " + Quote(text.name));
        // Lines of one name get ids in the order they stand: a run with id 40 and count 3 fills
        // 40, 41 and 42, and a fourth line throws.
        const int index = timesGiven[text.name]++;
        if (index == name->count)
            throw BuildError(line.where, Quote(text.name) + " is given too often");
        m_texts[name->id + index] = {line.where, Decode(text.value, line.where)};
    }
    for (const TextName& name : names)
    {
        // Looking for the first id is enough: a run fills from there, and its later ids may stay
        // empty.
        if (!m_texts.contains(name.id))
            throw BuildError({source}, Quote(name.name) + " is missing");
    }
}

void Translation::CheckConversions(const Translation& original) const
{
    for (const auto& [id, text] : m_texts)
    {
        const auto model = original.m_texts.find(id);
        // A run may have more lines here than in the original. Such an extra text has no model and
        // must be free of conversions.
        const std::string wanted = model == original.m_texts.end() ? "" : ListConversions(model->second.wording);
        const std::string found = ListConversions(text.wording);
        if (found != wanted)
            throw BuildError(text.where, "has the conversions " + Quote(found) + " in place of " + Quote(wanted));
    }
}

std::string Translation::Encode() const
{
    ByteWriter file(std::endian::little);
    for (int id = 0; id < TEXT_NONE; ++id)
    {
        // An id without a wording still gets an entry, as leaving it out would shift the texts
        // behind it.
        const auto text = m_texts.find(id);
        for (const char32_t character : text == m_texts.end() ? kUnusedText : text->second.wording)
            file.Write<std::uint16_t>(character);
        file.Write<std::uint16_t>(0);
    }
    return ToText(file.GetBytes());
}
} // namespace Disc
