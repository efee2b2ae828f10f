/// One frame as the graphics library hands it to the host: a background colour and batches of triangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Console
{

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 600;

struct Rgba
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Rgba&) const = default;
};

/// Pixels row by row, from the top.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Never used twice, so that a host cannot take a new texture for an old one.
using TextureId = std::uint64_t;

/// A texture as a host sees it. The host decodes it when it first draws it, and keeps the result under the id until
/// it is told to forget it. It is sampled with linear filtering and clamped at its edges.
class Texture
{
public:
    virtual TextureId GetId() const = 0;
    virtual Image Decode() const = 0;

protected:
    ~Texture() = default;
};

/// The position is in the picture's pixels, from its top-left corner. The texture coordinates are from 0 to 1.
struct Vertex
{
    float x = 0.0f;
    float y = 0.0f;
    Rgba colour;
    float u = 0.0f;
    float v = 0.0f;
};

enum class Blend
{
    Replace,
    /// source x its alpha + destination x (1 - that alpha)
    Alpha,
    /// source + destination
    Add
};

/// A run of triangles in their vertex colours, multiplied by the texture if there is one.
struct Batch
{
    std::shared_ptr<const Texture> texture;
    Blend blend = Blend::Replace;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
};

struct Picture
{
    Rgba background;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    std::span<const Vertex> GetVertices(const Batch& batch) const
    {
        return std::span(vertices).subspan(batch.firstVertex, batch.vertexCount);
    }

    /// Lets go of the textures, and keeps the memory for the next frame.
    void Clear()
    {
        vertices.clear();
        batches.clear();
    }
};

} // namespace Console
