/// Finding and reading sources.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <string_view>
#include <vector>

namespace Disc
{
/// A line of a text source, without the blanks around it.
struct SourceLine
{
    Location where;
    std::string text;
};

std::string ReadFile(const std::filesystem::path& path);

/// The lines of a text source, apart from the empty ones and those that start with '#'.
std::vector<SourceLine> ReadLines(const std::filesystem::path& path);

/// The files in and below a folder that end in `extension` (".art"), in order of their paths.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);
} // namespace Disc
