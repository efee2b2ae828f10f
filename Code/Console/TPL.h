/// Reads texture palettes: files that hold several small pictures, ready for the graphics hardware.
///
/// All numbers are big-endian. A file is "TPAL", a 32-bit count, and for each picture a 16-bit width, a 16-bit height
/// and the 32-bit offset in the file of its pixels: RGB5A3, in tiles of 4 x 4.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct TPLImage
{
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> pixels;
};

struct TPLPalette
{
    std::vector<TPLImage> images;
};

/// The palette points into the file. A damaged file gives one without pictures.
TPLPalette TPLBind(std::span<const std::uint8_t> file);

/// Null when there is no such picture.
const TPLImage* TPLGet(const TPLPalette& palette, int index);
