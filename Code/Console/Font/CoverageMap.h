/// A one-channel picture drawn with a round pen, straight in the pipe's block layout.
#pragma once

#include "Console/GX.h"

namespace Console
{

struct PenPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

class CoverageMap
{
public:
    CoverageMap(int width, int height);

    /// In texels. The edge fades over two of them, so that it stays smooth when the texture is drawn at half size.
    void DrawLine(PenPoint from, PenPoint to, float radius);
    /// `format` is GX_TEXTURE_I8 or GX_TEXTURE_A8.
    GXTexObj MakeTexture(EGXTextureFormat format) &&;

private:
    std::uint8_t& At(int x, int y);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_texels;
};

} // namespace Console
