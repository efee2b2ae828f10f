/// The picture files that the game reads.
#pragma once

#include "Tools/Common/Bytes.h"
#include "Tools/DiscBuilder/Art/Image.h"

namespace Disc
{
/// The console stores a texture in square blocks of this many texels, so sizes are multiples of it.
constexpr int kTextureBlockSize = 4;

/// True colour, top row first, and with alpha only if the picture needs it.
Bytes EncodeTga(const Image& image);

/// A texture palette of RGB5A3 images, laid out as Console/TPL.h describes.
Bytes EncodeTpl(std::span<const Image> images);
} // namespace Disc
