/*
 * Small parsers for single lines of text. Those that take a Location throw a BuildError that
 * quotes the faulty text, while ToNumber reports failure by an empty result. Trim and
 * SplitFirstWord return views into the caller's text, which must outlive them.
 */
#include "Tools/DiscBuilder/Build/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glib.h>
#include <sstream>

namespace Disc
{
namespace
{
constexpr std::string_view kBlanks = " \t\r\n";

template <typename Number>
std::optional<Number> FromChars(std::string_view text)
{
    Number value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // The number must fill the text: "12px" stops early and is refused, as are an empty text and a
    // value too large for the type.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}
} // namespace

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> SplitWords(std::string_view text)
{
    // For example, a"b c"d is the single word ab cd, and a pair of quotes with nothing inside
    // makes an empty word. A quote that is never closed runs to the end of the text.
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (const char character : text)
    {
        if (!quoted && kBlanks.find(character) != std::string_view::npos)
        {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        inWord = true;
        if (character == '"')
            quoted = !quoted;
        else
            words.back() += character;
    }
    return words;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // An empty piece in the middle is kept but one at the end is not: "a,,b" gives three pieces,
    // "a," gives one.
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text)
{
    text = Trim(text);
    // Without a blank the search finds nothing, and the minimum makes the whole text the first
    // word.
    const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

Assignment ParseAssignment(std::string_view text, const Location& where)
{
    // Only the first sign divides, so "a=b=c" has the value "b=c". The value may be empty, the
    // name may not.
    const std::size_t equals = text.find('=');
    const std::string_view name = Trim(text.substr(0, equals));
    if (equals == std::string_view::npos || name.empty())
        throw BuildError(where, "expected name=value, found " + Quote(text));
    return {std::string(name), std::string(Trim(text.substr(equals + 1)))};
}

std::optional<double> ToNumber(std::string_view text)
{
    const std::optional<double> number = FromChars<double>(text);
    // The conversion also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

double ParseNumber(std::string_view text, const Location& where)
{
    if (const std::optional<double> number = ToNumber(text))
        return *number;
    throw BuildError(where, "expected a number, found " + Quote(text));
}

int ParseInteger(std::string_view text, const Location& where)
{
    if (const std::optional<int> number = FromChars<int>(text))
        return *number;
    throw BuildError(where, "expected a whole number, found " + Quote(text));
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& character : upper)
    {
        // Only the letters a to z change; the bytes of accented letters in UTF-8 stay as they are.
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    }
    return upper;
}

bool Matches(const std::string& pattern, const std::string& text)
{
    // Case counts, and a pattern that is not a valid expression matches nothing.
    return g_regex_match_simple(pattern.c_str(), text.c_str(), {}, {});
}

std::string Quote(std::string_view text)
{
    return '\'' + std::string(text) + '\'';
}
} // namespace Disc
