/// The console's graphics pipe: textured, coloured and blended triangles in the order in which they are sent.
/// It has no depth test, culling or lighting to switch off, and textures are always clamped and filtered linearly.
#pragma once

#include "Console/MTX.h"
#include "Console/VI.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Console
{
class TiledTexture;
}

using GXColour = Console::Rgba;

inline constexpr VIRenderMode GXPal528IntDf{640, 528};
inline constexpr VIRenderMode GXNtsc480IntDf{640, 480};

/// Texels lie in blocks, left to right and top to bottom, and row by row within a block.
enum EGXTextureFormat : int
{
    /// 4 x 4 in 64 bytes: 16 pairs of alpha and red, then 16 pairs of green and blue.
    GX_TEXTURE_RGBA8,
    /// 4 x 4 big-endian words: 1RRRRRGGGGGBBBBB is opaque, 0AAARRRRGGGGBBBB translucent.
    GX_TEXTURE_RGB5A3,
    /// 8 x 4 indices into the loaded palette.
    GX_TEXTURE_C8,
    /// 8 x 4 bytes, each the red, green, blue and alpha of its texel.
    GX_TEXTURE_I8,
    /// 8 x 4 bytes, each the alpha of a white texel.
    GX_TEXTURE_A8
};

enum EGXPaletteFormat : int
{
    GX_PALETTE_RGB565,
    GX_PALETTE_RGB5A3
};

inline constexpr std::size_t kGXPaletteSize = 256;
using GXPalette = std::array<GXColour, kGXPaletteSize>;

/// A texture. Copies share its pixels, which are freed, with the host's copy of them, when the last one goes.
struct GXTexObj
{
    std::shared_ptr<Console::TiledTexture> texture;
};

/// A palette. Copies share its entries.
struct GXTlutObj
{
    std::shared_ptr<const GXPalette> palette;
};

/// Where a triangle's colour comes from.
enum EGXShading : int
{
    GX_SHADE_COLOUR,
    GX_SHADE_TEXTURE,
    /// The texture multiplied by the vertex colour.
    GX_SHADE_MODULATE
};

enum EGXBlendMode : int
{
    GX_BLEND_NONE,
    /// Source alpha and inverse source alpha.
    GX_BLEND_ALPHA,
    /// One and one.
    GX_BLEND_ADD
};

enum EGXPrimitive : int
{
    GX_TRIANGLES,
    GX_TRIANGLE_STRIP,
    GX_QUADS
};

/// Resets the pipe. The FIFO holds the vertices between GXBegin and GXEnd, and must outlive all drawing.
void GXInit(std::span<std::byte> fifo);

/// The bytes of a texture whose size is rounded up to whole blocks.
std::size_t GXGetTextureBytes(int width, int height, EGXTextureFormat format);
/// Takes over the tiled pixels: GXGetTextureBytes of them. The width and height need not be whole blocks.
void GXInitTexObj(GXTexObj& object, std::vector<std::uint8_t> pixels, int width, int height, EGXTextureFormat format);
/// The same for GX_TEXTURE_C8. Within one frame a texture is drawn with one palette.
void GXInitTexObjCI(GXTexObj& object, std::vector<std::uint8_t> indices, int width, int height);
void GXInitTlutObj(GXTlutObj& object, std::span<const std::uint16_t, kGXPaletteSize> entries, EGXPaletteFormat format);
/// How many textures exist, copies not counted.
int GXGetTextureCount();

void GXLoadTlut(const GXTlutObj& object);
/// Binding does not keep a texture alive. Without one, textured shading draws nothing.
void GXBindTexture(const GXTexObj& object);
void GXSetShading(EGXShading shading);
void GXSetBlendMode(EGXBlendMode mode);

/// The part of the frame, in its pixels from the top-left corner, that the projection's -1 to 1 covers.
void GXSetViewport(float left, float top, float width, float height);
void GXSetProjection(const MTXMatrix& matrix);
void GXSetPositionMatrix(const MTXMatrix& matrix);
void GXSetTextureMatrix(const MTXMatrix& matrix);

/// Exactly `vertexCount` calls of GXVertex follow, and then GXEnd.
void GXBegin(EGXPrimitive primitive, int vertexCount);
void GXVertex(float x, float y, GXColour colour, float u = 0.0f, float v = 0.0f);
void GXEnd();

/// The colour behind all that is drawn in the frame that is copied next.
void GXSetCopyClear(GXColour colour);
/// Moves the finished frame into the buffer and starts an empty one.
void GXCopyFrame(VIFrameBuffer& buffer);
