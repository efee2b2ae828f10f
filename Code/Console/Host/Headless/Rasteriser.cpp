/*
 * Draws each batch's vertices three at a time into a new opaque image of the picture's size.
 * DrawTriangle finds the covered span of each row with integer edge functions, then Shade works
 * out a colour from the corners and the texture, and Mix blends it into the pixel. Because
 * coverage is decided in integers, two triangles that share an edge leave neither a gap nor a
 * doubled pixel along it. Decoded textures stay in the map between pictures until they are
 * forgotten.
 */
#include "Console/Host/Headless/Rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Console
{

namespace
{
/// Positions and texture coordinates are worked in 256ths of a pixel or texel.
constexpr int kFractionBits = 8;
constexpr int kOne = 1 << kFractionBits;
constexpr int kHalf = kOne / 2;

struct Point
{
    // Edge multiplies two differences: 800 pixels are 204800 units, whose square is far beyond 32
    // bits.
    std::int64_t x = 0;
    std::int64_t y = 0;
};

Point ToFixed(const Vertex& vertex)
{
    return {std::llround(vertex.x * kOne), std::llround(vertex.y * kOne)};
}

/// Twice the area of the triangle that an edge makes with a point: positive on the inner side.
struct Edge
{
    Point from;
    Point to;

    std::int64_t At(Point p) const { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); }
    // How much At changes from one pixel centre to the next on its right.
    std::int64_t StepRight() const { return (from.y - to.y) * kOne; }
    /// A pixel on an edge belongs to the triangle below or to the right, so that neighbours never both draw it.
    std::int64_t LeastInside() const { return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1; }
};

using Weights = std::array<double, 3>;

double Interpolate(const Weights& weights, double a, double b, double c)
{
    return weights[0] * a + weights[1] * b + weights[2] * c;
}

/// The colour whose every channel is `combine` of that channel's member pointer.
template <typename Combine>
Rgba EachChannel(Combine combine)
{
    // The result is cut to 8 bits, so `combine` must stay within 0 to 255.
    return {static_cast<std::uint8_t>(combine(&Rgba::r)), static_cast<std::uint8_t>(combine(&Rgba::g)),
            static_cast<std::uint8_t>(combine(&Rgba::b)), static_cast<std::uint8_t>(combine(&Rgba::a))};
}

int DivideBy255(int value)
{
    // Adding 127 rounds to the nearest: 25627 gives 100 and 25628 gives 101.
    return (value + 127) / 255;
}

/// The position between texel centres, held within the texture.
int ToTexelPosition(double coordinate, int size)
{
    // Texel centres lie at halves, so half a texel comes off. With 4 texels, 0.5 becomes 384,
    // midway between texels 1 and 2, while 1.0 becomes 896 and is held at 768, the last texel.
    return static_cast<int>(std::lround(std::clamp(coordinate * size * kOne - kHalf, 0.0, (size - 1.0) * kOne)));
}

Rgba Sample(const Image& texture, double u, double v)
{
    const int x = ToTexelPosition(u, texture.width);
    const int y = ToTexelPosition(v, texture.height);
    const int right = x % kOne;
    const int down = y % kOne;
    const Rgba topLeft = texture.At(x / kOne, y / kOne);
    if (right == 0 && down == 0)
        return topLeft;

    // Rounding up stays on the same texel when the fraction is 0, so the last column or row never
    // reads past the edge: 768 in a width of 4 gives 3.
    const int nextX = (x + kOne - 1) / kOne;
    const int nextY = (y + kOne - 1) / kOne;
    const Rgba topRight = texture.At(nextX, y / kOne);
    const Rgba bottomLeft = texture.At(x / kOne, nextY);
    const Rgba bottomRight = texture.At(nextX, nextY);
    return EachChannel([&](auto channel) {
        // The weights of the four texels add up to kOne * kOne, and half of that is added before
        // the division to round it.
        const int top = topLeft.*channel * (kOne - right) + topRight.*channel * right;
        const int bottom = bottomLeft.*channel * (kOne - right) + bottomRight.*channel * right;
        return (top * (kOne - down) + bottom * down + kOne * kHalf) / (kOne * kOne);
    });
}

Rgba Shade(const Vertex& a, const Vertex& b, const Vertex& c, const Weights& weights, const Image* texture)
{
    Rgba colour = a.colour;
    if (colour != b.colour || colour != c.colour)
        colour = EachChannel([&](auto channel) {
            return std::lround(Interpolate(weights, a.colour.*channel, b.colour.*channel, c.colour.*channel));
        });
    if (!texture)
        return colour;
    const Rgba texel = Sample(*texture, Interpolate(weights, a.u, b.u, c.u), Interpolate(weights, a.v, b.v, c.v));
    return EachChannel([&](auto channel) { return DivideBy255(texel.*channel * colour.*channel); });
}

Rgba Mix(Rgba source, Rgba destination, Blend blend)
{
    // An opaque source under Alpha simply replaces the pixel. Otherwise 200 at alpha 128 over 100
    // gives (25600 + 12700 + 127) / 255 = 150.
    Rgba result = source;
    if (blend == Blend::Add)
        result = EachChannel([&](auto channel) { return std::min(source.*channel + destination.*channel, 255); });
    else if (blend == Blend::Alpha && source.a != 255)
        result = EachChannel([&](auto channel) {
            return DivideBy255(source.*channel * source.a + destination.*channel * (255 - source.a));
        });
    // The target stays opaque whatever the source's alpha was.
    result.a = 255;
    return result;
}

/// The first pixel, and the one after the last, that three coordinates can cover.
std::pair<int, int> GetPixelRange(std::int64_t a, std::int64_t b, std::int64_t c, int size)
{
    // Corners at 300, 500 and 700 give 1 and 3, so pixels 1 and 2. A triangle off the target may
    // still give a pixel here, which the edge tests then reject.
    return {static_cast<int>(std::clamp<std::int64_t>(std::min({a, b, c}) / kOne, 0, size)),
            static_cast<int>(std::clamp<std::int64_t>(std::max({a, b, c}) / kOne + 1, 0, size))};
}

void DrawTriangle(Image& target, const Vertex& a, Vertex b, Vertex c, const Image* texture, Blend blend)
{
    // The edge tests need one winding. Whole vertices are swapped, so that colours and texture
    // coordinates follow their corners.
    if (Edge{ToFixed(a), ToFixed(b)}.At(ToFixed(c)) < 0)
        std::swap(b, c);
    const std::array corners{ToFixed(a), ToFixed(b), ToFixed(c)};
    // Each edge lies opposite the corner it is named for, so its value divided by the area is that
    // corner's weight.
    const Edge facingA{corners[1], corners[2]};
    const Edge facingB{corners[2], corners[0]};
    const Edge facingC{corners[0], corners[1]};
    // A triangle without area covers nothing, and would make the weights divide by zero.
    const auto area = static_cast<double>(facingA.At(corners[0]));
    if (area == 0.0)
        return;

    const auto [left, right] = GetPixelRange(corners[0].x, corners[1].x, corners[2].x, target.width);
    const auto [top, bottom] = GetPixelRange(corners[0].y, corners[1].y, corners[2].y, target.height);
    for (int y = top; y < bottom; ++y)
    {
        // Each edge cuts the row short from one side.
        const Point rowStart{kHalf, std::int64_t{y} * kOne + kHalf};
        std::int64_t first = left;
        std::int64_t last = right - 1;
        for (const Edge& edge : {facingA, facingB, facingC})
        {
            // Pixel n of the row is inside while margin + n * step >= 0. A margin of -1000 with
            // step 512 starts at 1511 / 512 = 2; a margin of 1000 with step -512 ends at 1000 /
            // 512 = 1. If the margin is negative and does not grow, the row is empty.
            const std::int64_t margin = edge.At(rowStart) - edge.LeastInside();
            const std::int64_t step = edge.StepRight();
            if (margin < 0 && step <= 0)
                last = -1;
            else if (margin < 0)
                first = std::max(first, (step - 1 - margin) / step);
            else if (step < 0)
                last = std::min(last, margin / -step);
        }

        for (std::int64_t x = first; x <= last; ++x)
        {
            const Point centre{x * kOne + kHalf, rowStart.y};
            const double weightA = static_cast<double>(facingA.At(centre)) / area;
            const double weightB = static_cast<double>(facingB.At(centre)) / area;
            Rgba& pixel = target.pixels[y * target.width + x];
            pixel = Mix(Shade(a, b, c, {weightA, weightB, 1.0 - weightA - weightB}, texture), pixel, blend);
        }
    }
}
} // namespace

Image Rasteriser::Draw(const Picture& picture)
{
    Rgba background = picture.background;
    background.a = 255;
    Image target{kPictureWidth, kPictureHeight, std::vector(std::size_t{kPictureWidth} * kPictureHeight, background)};
    for (const Batch& batch : picture.batches)
    {
        // The map keeps its elements in place as it grows, so the pointer holds while the batch is
        // drawn.
        const Image* texture = batch.texture ? &Upload(*batch.texture) : nullptr;
        const std::span<const Vertex> vertices = picture.GetVertices(batch);
        // One or two vertices left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
            DrawTriangle(target, vertices[i], vertices[i + 1], vertices[i + 2], texture, batch.blend);
    }
    return target;
}

const Image& Rasteriser::Upload(const Texture& texture)
{
    const auto [entry, isNew] = m_textures.try_emplace(texture.GetId());
    if (isNew)
    {
        entry->second = texture.Decode();
        // A texture that is forgotten and then drawn again counts a second time.
        ++m_uploadCount;
    }
    return entry->second;
}

} // namespace Console
