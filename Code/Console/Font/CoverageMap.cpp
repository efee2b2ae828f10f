/*
 * Draws lines with round ends and soft edges into a buffer of one coverage byte per texel.
 * DrawLine gets each nearby texel's ink from its distance to the line, and At places it in the
 * texture's block order, so that MakeTexture can hand the buffer over without rearranging it. That
 * moves the buffer out, so all drawing must come before.
 */
#include "Console/Font/CoverageMap.h"

#include <algorithm>
#include <cmath>

namespace Console
{

namespace
{
constexpr float kEdgeWidth = 2.0f;

float GetDistanceToLine(PenPoint point, PenPoint from, PenPoint to)
{
    const PenPoint line{to.x - from.x, to.y - from.y};
    const PenPoint offset{point.x - from.x, point.y - from.y};
    const float lengthSquared = line.x * line.x + line.y * line.y;
    // Clamping to the ends makes them round, and a line of no length becomes a dot instead of a
    // division by zero.
    const float along =
        lengthSquared > 0.0f ? std::clamp((offset.x * line.x + offset.y * line.y) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const PenPoint away{offset.x - along * line.x, offset.y - along * line.y};
    return std::sqrt(away.x * away.x + away.y * away.y);
}
} // namespace

CoverageMap::CoverageMap(int width, int height)
    : m_width(width), m_height(height), m_texels(GXGetTextureBytes(width, height, GX_TEXTURE_A8))
{}

void CoverageMap::DrawLine(PenPoint from, PenPoint to, float radius)
{
    const float reach = radius + kEdgeWidth / 2.0f;
    const int left = std::max(static_cast<int>(std::min(from.x, to.x) - reach), 0);
    const int right = std::min(static_cast<int>(std::max(from.x, to.x) + reach), m_width - 1);
    const int top = std::max(static_cast<int>(std::min(from.y, to.y) - reach), 0);
    const int bottom = std::min(static_cast<int>(std::max(from.y, to.y) + reach), m_height - 1);
    for (int y = top; y <= bottom; ++y)
    {
        for (int x = left; x <= right; ++x)
        {
            const PenPoint centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // With a radius of 3 the ink is full up to a distance of 2, half at 3 and gone at 4.
            const float ink = std::clamp((reach - GetDistanceToLine(centre, from, to)) / kEdgeWidth, 0.0f, 1.0f);
            std::uint8_t& texel = At(x, y);
            // The larger value wins, so strokes that overlap do not add up.
            texel = std::max(texel, static_cast<std::uint8_t>(ink * 255.0f));
        }
    }
}

GXTexObj CoverageMap::MakeTexture(EGXTextureFormat format) &&
{
    GXTexObj texture;
    GXInitTexObj(texture, std::move(m_texels), m_width, m_height, format);
    return texture;
}

std::uint8_t& CoverageMap::At(int x, int y)
{
    constexpr int kBlockWidth = 8;
    constexpr int kBlockHeight = 4;
    // At a width of 20 a row has 3 blocks, so (9, 5) lies in block 4, at texel 137.
    const int block = y / kBlockHeight * ((m_width + kBlockWidth - 1) / kBlockWidth) + x / kBlockWidth;
    return m_texels[(block * kBlockHeight + y % kBlockHeight) * kBlockWidth + x % kBlockWidth];
}

} // namespace Console
