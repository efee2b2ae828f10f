/*
 * Turns a line into a queue of words, with the comment cut off and the repeats written out, and
 * converts them as they are taken from the front. Those conversions go through TakeWord, so a line
 * that is too short gives the same error in each. TakeFlag and TakeOption search the whole queue
 * and remove what they find, so they must come before ExpectEnd, which rejects leftovers.
 */
#include "Tools/DiscBuilder/Tables/Arguments.h"

#include "Tools/DiscBuilder/Build/Words.h"

namespace Disc
{
Arguments::Arguments(const SourceLine& line) : m_where(line.where)
{
    constexpr int kMostRepeats = 200;
    for (const std::string& word : SplitWords(std::string_view(line.text).substr(0, line.text.find('#'))))
    {
        const std::size_t star = word.find('*');
        // `5*3` puts `5` in the queue three times. A word without a star counts once and is kept
        // whole, while counts such as 0 and 201 are errors.
        const int count = star == std::string::npos ? 1 : ParseInteger(word.substr(star + 1), m_where);
        if (count < 1 || count > kMostRepeats)
            throw BuildError(m_where, Quote(word) + " repeats too often or too seldom");
        m_words.insert(m_words.end(), count, word.substr(0, star));
    }
}

void Arguments::ExpectEnd() const
{
    if (!IsEmpty())
        throw BuildError(m_where, "unexpected " + Quote(Peek()));
}

std::string Arguments::TakeWord()
{
    if (IsEmpty())
        throw BuildError(m_where, "the line ends too soon");
    std::string word = std::move(m_words.front());
    m_words.pop_front();
    return word;
}

double Arguments::TakeNumber()
{
    return ParseNumber(TakeWord(), m_where);
}

int Arguments::TakeInteger(int min, int max)
{
    const int value = ParseInteger(TakeWord(), m_where);
    if (value < min || value > max)
        throw BuildError(m_where,
                         std::to_string(value) + " is not from " + std::to_string(min) + " to " + std::to_string(max));
    return value;
}

Point Arguments::TakePoint()
{
    const std::string word = TakeWord();
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos)
        throw BuildError(m_where, "expected x,y but found " + Quote(word));
    return {ParseNumber(word.substr(0, comma), m_where), ParseNumber(word.substr(comma + 1), m_where)};
}

int Arguments::TakeChoice(std::span<const char* const> choices)
{
    const std::string word = TakeWord();
    if (const auto found = std::ranges::find(choices, word); found != choices.end())
        return static_cast<int>(found - choices.begin());

    std::string message = Quote(word) + " is none of:";
    for (const char* choice : choices)
        message.append(" ").append(choice);
    throw BuildError(m_where, message);
}

EBeanType Arguments::TakeColour()
{
    // Only the names of colours are offered, not those of further bean types. The cast needs the
    // names to be in the order of EBeanType.
    return static_cast<EBeanType>(TakeChoice(std::span(s_pBeanColour_TextStrings).first(kNumBeanColours)));
}

bool Arguments::TakeFlag(std::string_view flag)
{
    return std::erase(m_words, flag) > 0;
}

std::optional<double> Arguments::TakeOption(std::string_view name)
{
    const std::string prefix = std::string(name) + '=';
    // The equals sign belongs to the prefix, so `speed` does not match `speedup=2`. Only the first
    // match is removed, and a second stays in the queue.
    const auto found = std::ranges::find_if(m_words, [&](const std::string& word) { return word.starts_with(prefix); });
    if (found == m_words.end())
        return std::nullopt;
    const double value = ParseNumber(found->substr(prefix.size()), m_where);
    m_words.erase(found);
    return value;
}
} // namespace Disc
