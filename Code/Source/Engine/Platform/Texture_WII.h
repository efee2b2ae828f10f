/// A texture in the form that the console's graphics pipe samples.
#pragma once

#include "Console/GX.h"
#include "GFX/Texture.h"

namespace GFX
{
/// Holds an image converted to a hardware format and cut into blocks. The pixels and the palette are shared with
/// sub-textures, and freed when the last sharer is terminated or destroyed.
class Texture_WII : public Texture
{
public:
    /// An empty image gives a texture that draws nothing.
    void Initialise(const Img& image) override;
    void Initialise(int x, int y, int width, int height, const Texture& parent) override;
    void Terminate() override;

    bool IsIndexedFormat() const { return m_indexed; }
    const GXTexObj& GetTexObj() const { return m_texObj; }
    const GXTlutObj& GetTlutObj() const { return m_tlutObj; }

private:
    GXTexObj m_texObj;
    GXTlutObj m_tlutObj;
    bool m_indexed = false;
};
} // namespace GFX
