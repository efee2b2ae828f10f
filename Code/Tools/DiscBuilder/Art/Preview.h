/// PNG files for an artist to look at, with the very texels that go on the disc.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace Disc
{
struct PreviewSettings
{
    std::filesystem::path artFolder;
    std::filesystem::path png;
    /// The texels are magnified as the game magnifies them.
    double zoom = 1;
};

/// One source, with parameters given as name=value.
void WritePreview(const std::filesystem::path& source, std::span<const std::string> assignments,
                  const PreviewSettings& settings);

/// Every picture whose disc path matches a regular expression, side by side and labelled.
void WriteSheet(const std::string& pattern, const PreviewSettings& settings);
} // namespace Disc
