/// A picture, or a rectangle of one, that sprites and tiles are drawn with.
#pragma once

#include "Engine/Core/Vec2.h"

#include <span>
#include <vector>

namespace GFX
{
class Img;

/// The platform-independent side of a texture: its size in pixels and its corners in texture coordinates.
class Texture
{
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// Takes a copy of the image's pixels.
    virtual void Initialise(const Img& image) = 0;
    /// Becomes a rectangle of the parent and shares its pixels, which live on if the parent goes first.
    virtual void Initialise(int x, int y, int width, int height, const Texture& parent) = 0;
    virtual void Terminate() = 0;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    void SetWidth(int width) { m_width = width; }
    void SetHeight(int height) { m_height = height; }

    const Vec2& GetTextureTL() const { return m_topLeft; }
    const Vec2& GetTextureBR() const { return m_bottomRight; }
    void SetTextureTL(const Vec2& topLeft) { m_topLeft = topLeft; }
    void SetTextureBR(const Vec2& bottomRight) { m_bottomRight = bottomRight; }

private:
    int m_width = 0;
    int m_height = 0;
    Vec2 m_topLeft{0.0f, 0.0f};
    Vec2 m_bottomRight{1.0f, 1.0f};
};

/// The pages of a flip-book or an icon set. A page may be null, and then draws nothing.
using TextureList = std::vector<const Texture*>;
using TextureSpan = std::span<const Texture* const>;
} // namespace GFX
