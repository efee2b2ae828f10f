/// Reading sources and writing results. Every failure is a BuildError.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"
#include "Tools/DiscBuilder/Build/Bytes.h"

#include <span>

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

/// Makes the file's folder if need be.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// The files in and below a folder that end in `extension` (".art"), in order of their paths.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);
} // namespace Disc
