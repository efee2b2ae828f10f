/*
 * Lays out and draws messages with the glyph sheet of the built-in font. Format only puts line
 * breaks into the text; RenderString then draws it glyph by glyph, in a frame of its own between
 * PreUpdate and PostUpdate.
 */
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
    // Without a line break, find gives npos and substr takes the whole message.
    for (const char character : message.substr(0, message.find('\n')))
        width += OSGetFontTexture(font, character).width;
    return width;
}
} // namespace

void ROMFont_WII::Initialise(GraphicsDevice& device, int maxLineWidth)
{
    m_pFontBuffer = &OSInitFont();
    m_pGraphicsDevice = &device;
    m_MaxLineWidth = maxLineWidth;
}

std::string ROMFont_WII::Format(std::string_view message)
{
    // Fetches the font itself, so it works before Initialise too; the width limit is then the
    // largest int.
    const OSFont& font = OSInitFont();
    std::string text(message);
    int width = 0;
    for (char& character : text)
    {
        // The break is made before the test for one, so the same pass resets the width. With a
        // limit of 30 and glyphs 10 wide, "abc de fgh" breaks after "abc" only: "de" reaches just
        // 20, as spaces are not counted.
        if (character == ' ' && width >= m_MaxLineWidth)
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
    if (!m_pGraphicsDevice)
    {
        VIWaitForRetrace();
        return;
    }

    m_pGraphicsDevice->PreUpdate();
    GXSetCopyClear(GXColour{});
    GraphicsDevice_Platform::ForceClearFrameBuffer();
    GraphicsDevice_Platform::LoadScreenProjection();
    GXSetShading(GX_SHADE_TEXTURE);
    GXSetBlendMode(GX_BLEND_ADD);
    LoadSheet();

    // Centres the first line on x = 0. Later lines start at the same left edge, so they are not
    // centred themselves.
    const int left = -GetFirstLineWidth(*m_pFontBuffer, message) / 2;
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
        const OSFontGlyph& glyph = OSGetFontTexture(*m_pFontBuffer, character);
        DrawCell(x, y, glyph.s, glyph.t);
        x += glyph.width;
    }

    // Undoes the scaling of LoadSheet, which would otherwise apply to whatever is drawn next.
    GXSetTextureMatrix(MTXIdentity());
    m_pGraphicsDevice->PostUpdate();
}

/// Texture coordinates are in the font's pixels from here on.
void ROMFont_WII::LoadSheet()
{
    GXBindTexture(m_pFontBuffer->sheet);
    GXSetTextureMatrix(MTXScale(1.0f / m_pFontBuffer->sheetWidth, 1.0f / m_pFontBuffer->sheetHeight));
}

void ROMFont_WII::DrawCell(int x, int y, int s, int t)
{
    const int width = m_pFontBuffer->cellWidth;
    const int height = m_pFontBuffer->cellHeight;
    GXBegin(GX_QUADS, 4);
    // y grows upwards on the screen but t grows down the sheet, so the lower corners take t +
    // height.
    GXVertex(x, y, {}, s, t + height);
    GXVertex(x + width, y, {}, s + width, t + height);
    GXVertex(x + width, y + height, {}, s + width, t);
    GXVertex(x, y + height, {}, s, t);
    GXEnd();
}

} // namespace GFX
