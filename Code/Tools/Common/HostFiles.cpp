/*
 * Reads and writes whole binary files, turning every failure into an exception with the path in
 * it.
 */
#include "Tools/Common/HostFiles.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

Bytes ReadHostFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // On an error the reported size is a huge number, which must not be allocated.
    Bytes contents(error ? 0 : size);
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(reinterpret_cast<char*>(contents.data()), std::ssize(contents)))
        throw std::runtime_error(path.string() + ": cannot be read");
    return contents;
}

void WriteHostFile(const fs::path& path, std::span<const std::uint8_t> contents)
{
    std::error_code ignored; // A folder that could not be made shows as a file that cannot be written.
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
    // Buffered bytes may fail to reach the disk only on closing, so the check comes after it.
    file.close();
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be written");
}
