/*
 * Reads sources whole and cuts them into lines that remember where they came from, so that later
 * errors can point at them.
 */
#include "Tools/DiscBuilder/Build/Files.h"

#include "Tools/Common/HostFiles.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <algorithm>
#include <sstream>

namespace fs = std::filesystem;

namespace Disc
{
std::string ReadFile(const fs::path& path)
{
    return ToText(ReadHostFile(path));
}

std::vector<SourceLine> ReadLines(const fs::path& path)
{
    std::vector<SourceLine> lines;
    std::istringstream stream(ReadFile(path));
    std::string line;
    // Skipped lines are counted too, so the numbers agree with those in an editor.
    for (int number = 1; std::getline(stream, line); ++number)
    {
        const std::string_view text = Trim(line);
        if (!text.empty() && text.front() != '#')
            lines.push_back({{path, number}, std::string(text)});
    }
    return lines;
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension)
{
    if (!fs::is_directory(folder))
        throw BuildError({folder}, "is not a folder");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    {
        // The case must match, and only the part from the last dot on is compared.
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // A folder is listed in no particular order; sorting gives the same list each time.
    std::ranges::sort(files);
    return files;
}
} // namespace Disc
