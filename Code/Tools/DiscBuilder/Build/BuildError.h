/// What stops the build of the disc: a fault in a source, with the place where it is.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Disc
{
/// A line of a source file, counted from 1. Line 0 stands for the file as a whole.
struct Location
{
    std::filesystem::path file;
    int line = 0;

    std::string Describe() const { return line > 0 ? file.string() + ':' + std::to_string(line) : file.string(); }
};

/// Reads "file:line: message", as a compiler's errors do.
class BuildError : public std::runtime_error
{
public:
    BuildError(const Location& where, const std::string& message)
        : std::runtime_error(where.Describe() + ": " + message)
    {}
};
} // namespace Disc
