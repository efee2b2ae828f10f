/*
 * Keeps the drawing state in one global pipe and turns vertices sent one by one into batches of
 * triangles for the host. GXBegin decides whether to record, GXVertex fills the caller's FIFO, and
 * GXEnd transforms the vertices in place and appends them to the picture, which GXCopyFrame hands
 * over. The drawing state is read at GXEnd, so a change made after GXBegin affects the whole
 * primitive. GXInit must come first, as it supplies the FIFO.
 */
#include "Console/GX.h"

#include "Console/Host/Host.h"
#include "Console/TiledTexture.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>

namespace
{
using Console::Vertex;

constexpr GXColour kWhite{255, 255, 255, 255};
/// Rounding to this takes out the error of the trip through the projection, so that 1:1 art lands on whole pixels.
constexpr float kStepsPerPixel = 256.0f;
/// A triangle with a coordinate beyond this, or one that is not a number, is dropped before a host sees it.
constexpr float kGuardBand = 100'000.0f;

struct Pipe
{
    std::span<Vertex> fifo;

    std::weak_ptr<Console::TiledTexture> texture;
    std::shared_ptr<const GXPalette> palette;
    EGXShading shading = GX_SHADE_COLOUR;
    EGXBlendMode blendMode = GX_BLEND_NONE;
    MTXMatrix position;
    MTXMatrix projection;
    MTXMatrix viewport;
    MTXMatrix textureMatrix;

    EGXPrimitive primitive = GX_TRIANGLES;
    // Settled in GXBegin and kept until GXEnd, so that a primitive is recorded as a whole or not
    // at all.
    bool recording = false;
    std::size_t expectedVertices = 0;
    // Counts vertices that were not stored too, so the check in GXEnd also works without a host.
    std::size_t sentVertices = 0;

    Console::Picture picture;
};

Pipe g_pipe;

Console::Blend ToHostBlend(EGXBlendMode mode)
{
    if (mode == GX_BLEND_NONE)
        return Console::Blend::Replace;
    return mode == GX_BLEND_ALPHA ? Console::Blend::Alpha : Console::Blend::Add;
}

float Snap(float coordinate)
{
    return std::round(coordinate * kStepsPerPixel) / kStepsPerPixel;
}

void Transform(std::span<Vertex> vertices)
{
    const MTXMatrix toPicture = MTXCombine(MTXCombine(g_pipe.position, g_pipe.projection), g_pipe.viewport);
    const MTXMatrix& toTexture = g_pipe.textureMatrix;
    for (Vertex& vertex : vertices)
    {
        vertex.x = Snap(vertex.x * toPicture.scaleX + toPicture.offsetX);
        vertex.y = Snap(vertex.y * toPicture.scaleY + toPicture.offsetY);
        vertex.u = std::clamp(vertex.u * toTexture.scaleX + toTexture.offsetX, 0.0f, 1.0f);
        vertex.v = std::clamp(vertex.v * toTexture.scaleY + toTexture.offsetY, 0.0f, 1.0f);
        // GetBatch passes on no shading mode, so the vertex colour has to tell plain texturing
        // from modulation. White leaves a product unchanged.
        if (g_pipe.shading == GX_SHADE_TEXTURE)
            vertex.colour = kWhite;
    }
}

bool IsDrawable(const Vertex& vertex)
{
    // Comparisons with NaN are false, so the first two tests drop NaN positions as well.
    return std::abs(vertex.x) <= kGuardBand && std::abs(vertex.y) <= kGuardBand && !std::isnan(vertex.u + vertex.v);
}

/// The last batch if it is drawn in the same way, or else a new one.
Console::Batch& GetBatch(std::shared_ptr<const Console::Texture> texture)
{
    std::vector<Console::Batch>& batches = g_pipe.picture.batches;
    const Console::Blend blend = ToHostBlend(g_pipe.blendMode);
    // Only the last batch may grow: joining an earlier one would draw these triangles before what
    // was sent in between. The returned reference holds until the next batch is added.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend)
        batches.push_back({std::move(texture), blend, g_pipe.picture.vertices.size(), 0});
    return batches.back();
}

void AddTriangle(Console::Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c)
{
    if (!IsDrawable(a) || !IsDrawable(b) || !IsDrawable(c))
        return;
    g_pipe.picture.vertices.insert(g_pipe.picture.vertices.end(), {a, b, c});
    batch.vertexCount += 3;
}

void AddPrimitive(Console::Batch& batch, std::span<const Vertex> vertices)
{
    if (g_pipe.primitive == GX_QUADS)
    {
        // The two triangles share the diagonal from corner 0 to corner 2, so the corners must be
        // sent in order round the quad.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4)
        {
            AddTriangle(batch, vertices[i], vertices[i + 1], vertices[i + 2]);
            AddTriangle(batch, vertices[i], vertices[i + 2], vertices[i + 3]);
        }
        return;
    }
    const std::size_t stride = g_pipe.primitive == GX_TRIANGLES ? 3 : 1;
    // A list of 6 vertices gives 2 triangles and a strip of 5 gives 3. Every other triangle of a
    // strip turns the other way, which does not matter without culling.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += stride)
        AddTriangle(batch, vertices[i], vertices[i + 1], vertices[i + 2]);
}
} // namespace

void GXInit(std::span<std::byte> fifo)
{
    g_pipe = {};
    // Only whole vertices count, and the memory must be aligned for Vertex.
    g_pipe.fifo = {reinterpret_cast<Vertex*>(fifo.data()), fifo.size() / sizeof(Vertex)};
}

void GXLoadTlut(const GXTlutObj& object)
{
    g_pipe.palette = object.palette;
}

void GXBindTexture(const GXTexObj& object)
{
    g_pipe.texture = object.texture;
}

void GXSetShading(EGXShading shading)
{
    g_pipe.shading = shading;
}

void GXSetBlendMode(EGXBlendMode mode)
{
    g_pipe.blendMode = mode;
}

void GXSetViewport(float left, float top, float width, float height)
{
    const VIRenderMode& mode = VIGetRenderMode();
    // Projection y points up and frame y down, hence the negative height. With 0, 0, 640, 528 the
    // point -1, 1 goes to 0, 0 and 1, -1 goes to 640, 528. The mode is read here, so a new render
    // mode needs a new call.
    const MTXMatrix toFrame{width / 2.0f, -height / 2.0f, left + width / 2.0f, top + height / 2.0f};
    const MTXMatrix toPicture = MTXScale(Console::kPictureWidth / static_cast<float>(mode.width),
                                         Console::kPictureHeight / static_cast<float>(mode.height));
    g_pipe.viewport = MTXCombine(toFrame, toPicture);
}

void GXSetProjection(const MTXMatrix& matrix)
{
    g_pipe.projection = matrix;
}

void GXSetPositionMatrix(const MTXMatrix& matrix)
{
    g_pipe.position = matrix;
}

void GXSetTextureMatrix(const MTXMatrix& matrix)
{
    g_pipe.textureMatrix = matrix;
}

void GXBegin(EGXPrimitive primitive, int vertexCount)
{
    const Console::Host* host = Console::FindHost();
    g_pipe.primitive = primitive;
    g_pipe.recording = host && host->WantsPicture();
    g_pipe.expectedVertices = vertexCount;
    g_pipe.sentVertices = 0;
    assert(!g_pipe.recording || g_pipe.expectedVertices <= g_pipe.fifo.size());
}

void GXVertex(float x, float y, GXColour colour, float u, float v)
{
    if (g_pipe.recording && g_pipe.sentVertices < g_pipe.fifo.size())
        std::construct_at(&g_pipe.fifo[g_pipe.sentVertices], Vertex{x, y, colour, u, v});
    ++g_pipe.sentVertices;
}

void GXEnd()
{
    assert(g_pipe.sentVertices == g_pipe.expectedVertices);
    if (!g_pipe.recording)
        return;

    std::shared_ptr<Console::TiledTexture> texture;
    if (g_pipe.shading != GX_SHADE_COLOUR)
    {
        texture = g_pipe.texture.lock();
        if (!texture)
            return;
        // Handed over at each textured draw, so GXLoadTlut and GXBindTexture may come in either
        // order.
        texture->UsePalette(g_pipe.palette);
    }
    const std::span<Vertex> vertices = g_pipe.fifo.first(std::min(g_pipe.sentVertices, g_pipe.fifo.size()));
    Transform(vertices);
    AddPrimitive(GetBatch(std::move(texture)), vertices);
}

void GXSetCopyClear(GXColour colour)
{
    g_pipe.picture.background = colour;
}

void GXCopyFrame(VIFrameBuffer& buffer)
{
    // The pipe takes the buffer's old picture in exchange and empties it. Copying the background
    // back makes a clear colour last until it is set anew.
    std::swap(buffer.picture, g_pipe.picture);
    g_pipe.picture.Clear();
    g_pipe.picture.background = buffer.picture.background;
}
