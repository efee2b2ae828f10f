/*
 * Keeps named values in sets that are chained from inner to outer, and uses them to fill in text
 * and loop heads. A lookup goes outwards through the chain, while setting a value changes only the
 * innermost set, so outer sets stay as they were. Substitute looks up what stands in the braces as
 * a name first, and evaluates it as an expression only if there is no such value. ParseLoop builds
 * on Substitute, so the bounds of a loop can themselves be computed.
 */
#include "Tools/DiscBuilder/Art/Parameters.h"

#include "Tools/DiscBuilder/Art/Expression.h"
#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <algorithm>
#include <cmath>

namespace Disc
{
namespace
{
/// Rounded to thousandths, and with no more digits than it needs: a whole number can be part of a name.
std::string FormatNumber(double value)
{
    // The text has six decimals, so the point stops the erasing of zeros: 100 goes from
    // "100.000000" through "100." to "100", and 0.5 becomes "0.5". A tiny negative value rounds to
    // "-0", which loses its sign.
    std::string text = std::to_string(std::round(value * 1000) / 1000);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// Moves the line on by the line breaks passed, so that a fault deep in a text of several lines is
// reported where it stands.
Location Advance(const Location& where, std::string_view passed)
{
    return {where.file, where.line + static_cast<int>(std::ranges::count(passed, '\n'))};
}
} // namespace

Parameters Parameters::LoadPalette(const std::filesystem::path& path)
{
    Parameters palette;
    for (const SourceLine& line : ReadLines(path))
    {
        const auto [group, rest] = SplitFirstWord(line.text);
        if (rest.starts_with('='))
        {
            palette.Set(std::string(group), std::string(Trim(rest.substr(1))));
            continue;
        }
        for (const std::string& word : SplitWords(rest))
        {
            const Assignment member = ParseAssignment(word, line.where);
            palette.Set(std::string(group) + '.' + member.name, member.value);
        }
    }
    return palette;
}

Parameters Parameters::MakeInner() const
{
    Parameters inner;
    // This points to the set itself, so the outer set must also not be moved or replaced while the
    // inner one is in use.
    inner.m_outer = this;
    return inner;
}

void Parameters::SetAll(std::span<const std::string> assignments, const Location& where)
{
    for (const std::string& text : assignments)
    {
        const Assignment assignment = ParseAssignment(text, where);
        Set(assignment.name, assignment.value);
    }
}

const std::string* Parameters::Find(std::string_view name) const
{
    // A value with the full name wins, even from an outer set, before the part ahead of the first
    // dot is tried as a name. That step is made once: the group found is not looked up again as a
    // name.
    if (const std::string* value = FindExactly(name))
        return value;
    const std::size_t dot = name.find('.');
    const std::string* group = dot == std::string_view::npos ? nullptr : FindExactly(name.substr(0, dot));
    return group ? FindExactly(*group + std::string(name.substr(dot))) : nullptr;
}

// The nearest set wins, so an inner value hides an outer one of the same name.
const std::string* Parameters::FindExactly(std::string_view name) const
{
    if (const auto found = m_values.find(name); found != m_values.end())
        return &found->second;
    return m_outer ? m_outer->FindExactly(name) : nullptr;
}

std::string Parameters::Substitute(std::string_view text, const Location& where) const
{
    constexpr std::string_view kOpening = "${";
    std::string result;
    std::size_t done = 0;
    for (std::size_t open = text.find(kOpening); open != std::string_view::npos; open = text.find(kOpening, done))
    {
        // The first '}' closes, so braces cannot be nested.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw BuildError(Advance(where, text.substr(0, open)), "'${' has no '}'");
        const std::string_view inside = Trim(text.substr(open + kOpening.size(), close - open - kOpening.size()));
        result += text.substr(done, open - done);
        if (const std::string* value = Find(inside))
            result += *value;
        else
            result += FormatNumber(Evaluate(inside, *this, Advance(where, text.substr(0, open))));
        // Goes on behind the brace in the original text, so a "${" that came in with a value is
        // not replaced in turn. In "a${n}b" with n=3, open is 1, close is 4 and done becomes 5,
        // which gives "a3b".
        done = close + 1;
    }
    return result.append(text.substr(done));
}

Loop Parameters::ParseLoop(std::string_view head, const Location& where) const
{
    const std::vector<std::string> words = SplitWords(Substitute(head, where));
    if (words.size() < 2 || words[1] != "in")
        throw BuildError(where, "expected 'for <name> in <values>'");

    Loop loop{words[0], {}};
    for (const std::string& word : std::span(words).subspan(2))
    {
        const std::size_t dots = word.find("..");
        if (dots == std::string::npos)
        {
            loop.values.push_back(word);
            continue;
        }
        // Both ends belong to the range: 0..3 gives four values, and 5..4 gives none. Ranges and
        // plain words can be mixed in one head.
        const long last = ParseInteger(word.substr(dots + 2), where);
        for (long value = ParseInteger(word.substr(0, dots), where); value <= last; ++value)
            loop.values.push_back(std::to_string(value));
    }
    return loop;
}
} // namespace Disc
