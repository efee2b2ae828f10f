/// The file that the console's data management screen shows for the game: titles, a picture and an animated icon.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace SaveBanner
{
constexpr std::string_view kFilename = "banner.bin";

constexpr int kHeaderSize = 160;
constexpr int kPictureSize = 192 * 64 * 2;
constexpr int kIconSize = 48 * 48 * 2;
constexpr int gIconCount = 8;
constexpr int kFileSize = kHeaderSize + kPictureSize + kIconSize * gIconCount;

/// The pictures come from the disc. One that it cannot supply is left blank.
std::vector<std::uint8_t> Build(std::wstring_view title, std::wstring_view subtitle);
} // namespace SaveBanner
