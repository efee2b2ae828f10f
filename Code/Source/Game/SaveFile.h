/// The image of everything that the game remembers between runs: the options, three profiles and a CRC-32.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct SaveFile
{
    static constexpr std::size_t kSize = 6500;

    /// The bytes as they stand in the file.
    std::array<std::uint8_t, kSize> bytes{};

    bool HasValidCrc() const;
};

constexpr const char* Helper_GetGameSaveFilename()
{
    return "PROFILES.SAV";
}

/// The image of the game manager's options and profiles.
SaveFile Helper_GenerateGameSave();

/// Replaces the game manager's options and profiles; the caller has checked the CRC. A field whose value is not one
/// that the game could have written takes its default.
void Helper_ApplyGameSave(const SaveFile& image);
