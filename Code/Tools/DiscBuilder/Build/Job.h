/// One piece of the work of building the disc. Each kind of content has a function that plans its jobs; Main.cpp lists
/// those functions, and BuildDisc runs the jobs whose inputs have changed.
#pragma once

#include "Tools/Common/Bytes.h"

#include <functional>
#include <string>

namespace Disc
{
/// A file of the disc. The path has forward slashes ("DATA/FONTS/MENUS.FNT") and is stored in capitals.
struct DiscFile
{
    std::string path;
    Bytes bytes;
};

/// A digest (FNV-1a) of everything that a job's result depends on, apart from the builder's own code.
class Fingerprint
{
public:
    Fingerprint& Add(std::string_view input)
    {
        for (const char character : input)
            Mix(static_cast<std::uint8_t>(character));
        Mix(input.size());
        return *this;
    }

    std::uint64_t GetValue() const { return m_value; }

private:
    void Mix(std::uint64_t value) { m_value = (m_value ^ value) * 0x100000001B3; }

    std::uint64_t m_value = 0xCBF29CE484222325;
};

struct Job
{
    /// Unique among all jobs; by custom the disc path of what it makes.
    std::string name;
    Fingerprint inputs;
    /// Runs on any thread, beside other jobs. Throws a BuildError for a bad source.
    std::function<std::vector<DiscFile>()> make;
};

/// The job for a file that is so cheap to make that planning has made it already.
inline Job MakeReadyJob(const std::string& path, std::string_view contents)
{
    return {path, Fingerprint().Add(contents),
            [file = DiscFile{path, ToBytes(contents)}] { return std::vector{file}; }};
}
} // namespace Disc
