/// The words of one line of a table's or a minigame's source, taken one after another.
#pragma once

#include "Game/BeanType.h"
#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Tables/Geometry.h"

#include <deque>
#include <optional>
#include <span>

namespace Disc
{
/// Whatever is missing or malformed is a BuildError at the line.
class Arguments
{
public:
    /// A '#' starts a comment, and `word*3` stands for the word three times.
    explicit Arguments(const SourceLine& line);

    const Location& GetLocation() const { return m_where; }
    bool IsEmpty() const { return m_words.empty(); }
    std::string_view Peek() const { return IsEmpty() ? std::string_view() : m_words.front(); }
    bool IsAtPoint() const { return Peek().find(',') != std::string_view::npos; }
    void ExpectEnd() const;

    std::string TakeWord();
    double TakeNumber();
    int TakeInteger(int min, int max);
    /// `x,y`
    Point TakePoint();
    /// The index of the next word among the choices.
    int TakeChoice(std::span<const char* const> choices);
    /// One of the twelve colours, by the name that a bean of it has.
    EBeanType TakeColour();

    /// Take a word, or a `name=number`, from anywhere in the line.
    bool TakeFlag(std::string_view flag);
    std::optional<double> TakeOption(std::string_view name);

private:
    Location m_where;
    std::deque<std::string> m_words;
};
} // namespace Disc
