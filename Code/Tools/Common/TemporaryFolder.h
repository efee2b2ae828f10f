/// A folder of the host's that lasts for as long as the object, and reading and writing files in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& GetPath() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// Makes the file's folder if need be.
void WriteHostFile(const std::filesystem::path& path, std::span<const std::uint8_t> contents);
/// Empty for a file that is not there.
std::vector<std::uint8_t> ReadHostFile(const std::filesystem::path& path);
