/// Taking a line of a source apart.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Disc
{
/// The two sides of `name = value`.
struct Assignment
{
    std::string name;
    std::string value;
};

std::string_view Trim(std::string_view text);

/// Splits at blanks. Double quotes keep blanks inside a word, and are dropped.
std::vector<std::string> SplitWords(std::string_view text);

/// Splits at each separator. An empty text has no pieces.
std::vector<std::string> Split(const std::string& text, char separator);

/// The first word, and all that follows it.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text);

Assignment ParseAssignment(std::string_view text, const Location& where);

/// The finite number that the whole text spells, if it spells one.
std::optional<double> ToNumber(std::string_view text);

double ParseNumber(std::string_view text, const Location& where);
int ParseInteger(std::string_view text, const Location& where);

std::string ToUpper(std::string_view text);

/// Whether a regular expression matches any part of the text.
bool Matches(const std::string& pattern, const std::string& text);

/// The text in single quotes, for a message.
std::string Quote(std::string_view text);
} // namespace Disc
