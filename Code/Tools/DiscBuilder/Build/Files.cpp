#include "Tools/DiscBuilder/Build/Files.h"

#include "Tools/DiscBuilder/Build/Words.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Disc
{
std::string ReadFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::string contents(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(contents.data(), std::ssize(contents)))
        throw BuildError({path}, "cannot be read");
    return contents;
}

std::vector<SourceLine> ReadLines(const fs::path& path)
{
    std::vector<SourceLine> lines;
    std::istringstream stream(ReadFile(path));
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number)
    {
        const std::string_view text = Trim(line);
        if (!text.empty() && text.front() != '#')
            lines.push_back({{path, number}, std::string(text)});
    }
    return lines;
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    std::error_code ignored; // A folder that could not be made shows as a file that cannot be written.
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    if (!file)
        throw BuildError({path}, "cannot be written");
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension)
{
    if (!fs::is_directory(folder))
        throw BuildError({folder}, "is not a folder");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}
} // namespace Disc
