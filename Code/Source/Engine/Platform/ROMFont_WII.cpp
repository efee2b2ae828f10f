#include "Engine/Platform/ROMFont_WII.h"

#include "Console/OSFont.h"
#include "Engine/Platform/GraphicsDevice_Platform.h"

namespace GFX
{

namespace
{
constexpr int kFirstLineY = 100;
constexpr int kLineSpacing = 24;

int GetFirstLineWidth(const OSFont& font, std::string_view message)
{
    int width = 0;
    for (const char character : message.substr(0, message.find('\n')))
        width += OSGetFontTexture(font, character).width;
    return width;
}
} // namespace

void ROMFont_WII::Initialise(GraphicsDevice& device, int maxLineWidth)
{
    s_font = &OSInitFont();
    s_device = &device;
    s_maxLineWidth = maxLineWidth;
}

std::string ROMFont_WII::Format(std::string_view message)
{
    const OSFont& font = OSInitFont();
    std::string text(message);
    int width = 0;
    for (char& character : text)
    {
        if (character == ' ' && width >= s_maxLineWidth)
            character = '\n';
        if (character == '\n')
            width = 0;
        else if (character != ' ')
            width += OSGetFontTexture(font, character).width;
    }
    return text;
}

void ROMFont_WII::RenderString(std::string_view message)
{
    if (!s_device)
    {
        VIWaitForRetrace();
        return;
    }

    s_device->PreUpdate();
    GXSetCopyClear(GXColour{});
    GraphicsDevice_Platform::ForceClearFrameBuffer();
    GraphicsDevice_Platform::LoadScreenProjection();
    GXSetShading(GX_SHADE_TEXTURE);
    GXSetBlendMode(GX_BLEND_ADD);
    LoadSheet();

    const int left = -GetFirstLineWidth(*s_font, message) / 2;
    int x = left;
    int y = kFirstLineY;
    for (const char character : message)
    {
        if (character == '\n')
        {
            x = left;
            y -= kLineSpacing;
            continue;
        }
        const OSFontGlyph& glyph = OSGetFontTexture(*s_font, character);
        DrawCell(x, y, glyph.s, glyph.t);
        x += glyph.width;
    }

    GXSetTextureMatrix(MTXIdentity());
    s_device->PostUpdate();
}

/// Texture coordinates are in the font's pixels from here on.
void ROMFont_WII::LoadSheet()
{
    GXBindTexture(s_font->sheet);
    GXSetTextureMatrix(MTXScale(1.0f / s_font->sheetWidth, 1.0f / s_font->sheetHeight));
}

void ROMFont_WII::DrawCell(int x, int y, int s, int t)
{
    const int width = s_font->cellWidth;
    const int height = s_font->cellHeight;
    GXBegin(GX_QUADS, 4);
    GXVertex(x, y, {}, s, t + height);
    GXVertex(x + width, y, {}, s + width, t + height);
    GXVertex(x + width, y + height, {}, s + width, t);
    GXVertex(x, y + height, {}, s, t);
    GXEnd();
}

} // namespace GFX
