/*
 * Moves a cursor through the text by cutting m_rest from the front. A Peek first drops separators
 * and comments, then looks at the token that follows; most Reads take the Peek's value and let
 * Consume drop the token. Quoted strings, phrases and wide text take their own paths, because they
 * end by other rules than a plain token.
 */
#include "Engine/Text/TextParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{
using namespace std::string_view_literals;

// The sv suffix keeps the leading 0 in the set, where a plain C string would end at once.
constexpr auto kSeparators = "\0\t\n\r #|\xFD"sv;
// The same set without the space, so that a phrase can hold several words.
constexpr auto kPhraseEnds = "\0\t\n\r#|\xFD"sv;
constexpr auto kWideSeparators = L"\0\t\n\r #|"sv;
constexpr auto kLineBreaks = "\n\r"sv;
constexpr char kCommentStart = '#';
constexpr std::size_t kWideCharSize = 2;

bool ValidTokenChar(char character)
{
    return kSeparators.find(character) == std::string_view::npos;
}

bool ValidTokenWChar(wchar_t character)
{
    return kWideSeparators.find(character) == std::wstring_view::npos;
}

/// The number that a token starts with, whatever the user's locale; the value stays as it is on an error.
template <typename T>
std::errc ParseNumber(std::string_view token, T& value)
{
    // std::from_chars takes no plus sign, so "+5" is read as "5". "+-5" is left alone and fails,
    // or it would pass as -5.
    if (token.starts_with('+') && !token.starts_with("+-"))
        token.remove_prefix(1);
    return std::from_chars(token.data(), token.data() + token.size(), value).ec;
}
} // namespace

TextParser::TextParser(std::span<const std::uint8_t> data)
    : m_rest(reinterpret_cast<const char*>(data.data()), data.size())
{}

bool TextParser::AtEnd()
{
    return PeekToken().empty();
}

char TextParser::ReadChar()
{
    // The whole token goes, not one character: "ABC" gives 'A', and the next read starts after the
    // C.
    return Consume(PeekChar());
}

int TextParser::ReadInt()
{
    return Consume(PeekInt());
}

unsigned TextParser::ReadUInt()
{
    return static_cast<unsigned>(ReadInt());
}

float TextParser::ReadFloat()
{
    return Consume(PeekFloat());
}

double TextParser::ReadDouble()
{
    return Consume(PeekDouble());
}

String TextParser::ReadString()
{
    return Consume(PeekString());
}

WString TextParser::ReadWString()
{
    return ReadWide(false);
}

String TextParser::ReadQuotedString()
{
    const std::string_view text = PeekQuoted();
    // PeekQuoted stays on the opening quote, so the 2 covers both quotes. The next line drops
    // whatever is joined to the closing one.
    Skip(text.size() + 2);
    Skip(m_rest.find_first_of(kSeparators));
    return text;
}

String TextParser::ReadPhrase()
{
    AdvanceToken();
    // Spaces before the end are kept: "Big Star |" gives "Big Star " with its last space.
    const std::string_view phrase = m_rest.substr(0, m_rest.find_first_of(kPhraseEnds));
    Skip(phrase.size());
    return phrase;
}

WString TextParser::ReadWPhrase()
{
    return ReadWide(true);
}

Vec3 TextParser::ReadVector()
{
    NextToken();
    // Braces evaluate from left to right, which keeps the three reads in order. In "( 1 2 3 )" the
    // line above drops the "(" and Consume drops the ")".
    return Consume(Vec3{ReadFloat(), ReadFloat(), ReadFloat()});
}

unsigned TextParser::ReadHex()
{
    constexpr auto kDigits = "0123456789abcdef"sv;
    constexpr auto kPrefix = "0x"sv;

    // Needs a name, because text is only a view of it.
    const String quoted = ReadQuotedString();
    std::string_view text = quoted;
    if (text.starts_with(kPrefix))
        text.remove_prefix(kPrefix.size());

    unsigned value = 0;
    // Stops at the first character that is not a digit here, capitals included. "0x1f" gives 1,
    // then 1 * 16 + 15 = 31.
    for (const char digit : text.substr(0, text.find_first_not_of(kDigits)))
        value = value << 4 | static_cast<unsigned>(kDigits.find(digit));
    return value;
}

void TextParser::ReadBlindData(std::span<std::uint8_t> out)
{
    for (std::uint8_t& byte : out)
        byte = static_cast<std::uint8_t>(ReadChar());
}

char TextParser::PeekChar()
{
    return AtEnd() ? '\0' : m_rest.front();
}

int TextParser::PeekInt()
{
    const std::string_view token = PeekToken();
    int value = 0;
    // On this error the value is still 0, so the sign decides which limit to return.
    if (ParseNumber(token, value) == std::errc::result_out_of_range)
        return token.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}

float TextParser::PeekFloat()
{
    const double value = PeekDouble();
    // Compared as a double first, since converting a value beyond float's range is undefined.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}

double TextParser::PeekDouble()
{
    double value = 0.0;
    ParseNumber(PeekToken(), value);
    // std::from_chars accepts "inf" and "nan", which become 0 here.
    return std::isfinite(value) ? value : 0.0;
}

String TextParser::PeekString()
{
    return PeekToken();
}

String TextParser::PeekQuotedString()
{
    const std::string_view text = PeekQuoted();
    // Unlike the other Peeks this moves past the opening quote, so a second call does not see the
    // same text.
    Skip(text.size());
    return text;
}

Vec3 TextParser::PeekVector()
{
    const float value = PeekFloat();
    return {value, value, value};
}

void TextParser::Skip(std::size_t count)
{
    // The clamp lets callers pass the npos of a failed search, which moves to the end of the data.
    m_rest.remove_prefix(std::min(count, m_rest.size()));
}

void TextParser::NextLine()
{
    Skip(m_rest.find_first_of(kLineBreaks));
    // Takes the whole run of breaks, so "\r\n" and blank lines go together.
    Skip(m_rest.find_first_not_of(kLineBreaks));
}

void TextParser::AdvanceToken()
{
    // The line after a comment may itself start with a separator or another '#', so each step
    // tests again.
    while (!m_rest.empty() && !ValidTokenChar(m_rest.front()))
    {
        if (m_rest.front() == kCommentStart)
            NextLine();
        else
            Skip(1);
    }
}

void TextParser::NextToken()
{
    Skip(PeekToken().size());
}

std::string_view TextParser::PeekToken()
{
    AdvanceToken();
    return m_rest.substr(0, m_rest.find_first_of(kSeparators));
}

/// Leaves the cursor on the opening quote. A text that is never closed runs to the end of the data.
std::string_view TextParser::PeekQuoted()
{
    // AtEnd also moves the cursor to the next token, so the first character below is the opening
    // quote.
    if (AtEnd())
        return {};
    const std::string_view inside = m_rest.substr(1);
    return inside.substr(0, inside.find('"'));
}

/// Wide data is in the console's byte order, the high byte first.
wchar_t TextParser::PeekWChar() const
{
    // The 0 counts as a separator, which ends the loop in ReadWide. AdvanceWToken then drops an
    // odd last byte through the clamp in Skip.
    if (m_rest.size() < kWideCharSize)
        return 0;
    // Without the casts to an unsigned byte, a low byte of 0x80 or more could be sign-extended and
    // spoil the high one.
    return static_cast<wchar_t>(static_cast<std::uint8_t>(m_rest[0]) << 8 | static_cast<std::uint8_t>(m_rest[1]));
}

void TextParser::AdvanceWToken()
{
    while (!m_rest.empty() && !ValidTokenWChar(PeekWChar()))
    {
        // NextLine searches single bytes: after 00 0A it stops behind the 0A, on the high byte of
        // the next pair.
        if (PeekWChar() == kCommentStart)
            NextLine();
        else
            Skip(kWideCharSize);
    }
}

WString TextParser::ReadWide(bool withSpaces)
{
    AdvanceWToken();
    std::wstring text;
    for (; ValidTokenWChar(PeekWChar()) || (withSpaces && PeekWChar() == L' '); Skip(kWideCharSize))
        text += PeekWChar();
    return std::wstring_view(text);
}
