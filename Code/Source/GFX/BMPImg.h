/// The reader of BMP images.
#pragma once

#include "GFX/Img.h"

namespace GFX
{
/// Reads BMP files of 8 bits a pixel (plain or run-length coded), 16, 24 and 32.
class BMPImg : public Img
{
public:
    /// Textures expect the file's own byte order, so the game never asks for the swap.
    explicit BMPImg(bool swapToRGB = false) : m_swapToRGB(swapToRGB) {}

    /// `IMGRESULT_OK`, or `IMGRESULT_UNSUPPORTED` with the image left empty.
    EImgResult Load(std::span<const std::uint8_t> file);

private:
    bool Decode(std::span<const std::uint8_t> file);
    void ReadPalette(std::span<const std::uint8_t> entries);
    bool ReadPlainRows(std::span<const std::uint8_t> data);
    bool ReadRunLengthRows(std::span<const std::uint8_t> data);
    void DropLeadingPadBytes();

    bool m_swapToRGB;
};
} // namespace GFX
