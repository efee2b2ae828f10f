/// The header of a DSP-ADPCM sound file, checked against the file and put in the mixer's terms.
#pragma once

#include "Console/AX.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct DspFile
{
    /// The image of a sound file on the disc. One that is missing or cannot be played is reported, and comes empty.
    static std::vector<std::uint8_t> Load(std::string_view path);

    /// Nothing for a file that cannot be played. The result points into the image.
    static std::optional<DspFile> Parse(std::span<const std::uint8_t> image);

    std::uint32_t sampleRate = 0;
    AXAddress address;
    AXAdpcm adpcm;
    AXAdpcmContext loopContext;
};
