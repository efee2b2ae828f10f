/// A picture in memory: rows of texels from the top down, with colours that are not multiplied by alpha.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Disc
{
struct Texel
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Texel&) const = default;
};

/// A rectangle of a picture, from its top-left corner.
struct Area
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image
{
public:
    Image(int width, int height, Texel fill = {}) : m_width(width), m_height(height), m_texels(width * height, fill) {}

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    std::span<const Texel> GetTexels() const { return m_texels; }
    Texel& At(int x, int y) { return m_texels[y * m_width + x]; }
    const Texel& At(int x, int y) const { return m_texels[y * m_width + x]; }

    bool IsOpaque() const;
    Image Crop(const Area& area) const;
    void Paste(const Image& image, int left, int top);

    /// Gives each transparent texel beside a visible one the colour of its visible neighbours. Texture filtering mixes
    /// that colour in, and would otherwise put a dark rim round the sprite.
    void BleedColours();

private:
    Texel AverageAround(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Texel> m_texels;
};
} // namespace Disc
