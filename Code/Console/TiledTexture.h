/// A texture in one of the pipe's block formats, and its decoding for the host.
#pragma once

#include "Console/GX.h"

namespace Console
{

class TiledTexture final : public Texture
{
public:
    TiledTexture(std::vector<std::uint8_t> bytes, int width, int height, EGXTextureFormat format);
    TiledTexture(const TiledTexture&) = delete;
    TiledTexture& operator=(const TiledTexture&) = delete;
    ~TiledTexture();

    TextureId GetId() const override { return m_id; }
    Image Decode() const override;

    /// Gives a paletted texture its colours. It is decoded again only if they are not the ones that it had.
    void UsePalette(const std::shared_ptr<const GXPalette>& palette);

private:
    Rgba DecodeTexel(std::span<const std::uint8_t> block, int index) const;
    void ReleaseHostCopy() const;

    TextureId m_id;
    std::vector<std::uint8_t> m_bytes;
    int m_width;
    int m_height;
    EGXTextureFormat m_format;
    std::shared_ptr<const GXPalette> m_palette;
};

} // namespace Console
