/// Draws a picture in software as a graphics card would, and the same on every machine.
#pragma once

#include "Console/Host/Picture.h"

#include <unordered_map>

namespace Console
{

class Rasteriser
{
public:
    Image Draw(const Picture& picture);
    void ForgetTexture(TextureId id) { m_textures.erase(id); }
    int GetUploadCount() const { return m_uploadCount; }

private:
    const Image& Upload(const Texture& texture);

    std::unordered_map<TextureId, Image> m_textures;
    int m_uploadCount = 0;
};

} // namespace Console
