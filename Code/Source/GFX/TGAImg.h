/// The reader of TGA images.
#pragma once

#include "GFX/Img.h"

#include <string_view>

namespace GFX
{
/// Reads paletted and true-colour TGA files, plain or run-length coded. In a palette, magenta is transparent.
class TGAImg : public Img
{
public:
    /// Textures expect the file's own byte order, so the game never asks for the swap.
    explicit TGAImg(bool swapToRGB = false) : m_swapToRGB(swapToRGB) {}

    /// A failed load leaves the image empty.
    EImgResult Load(std::span<const std::uint8_t> file);
    /// Reads the file from the disc, and reports it if it is missing or damaged.
    EImgResult Load(std::string_view path);

private:
    struct Header;

    void ReadPalette(const Header& header, std::span<const std::uint8_t> colourMap);

    bool m_swapToRGB;
};
} // namespace GFX
