/// A headless console with a screen to draw on and to look at.
#pragma once

#include "Engine/Core/Rect.h"
#include "GFX/BMFont.h"
#include "GFX/GraphicsDevice.h"
#include "GFX/Renderer.h"
#include "Tests/Support/ConsoleTest.h"
#include "Tests/Support/GraphicsFiles.h"

#include <functional>
#include <ostream>

void PrintTo(const Colour& colour, std::ostream* out);
void PrintTo(const Rect<int>& rect, std::ostream* out);

class GraphicsTest : public ConsoleTest
{
protected:
    /// Draws one frame on black, for the functions below to look at.
    void Draw(const std::function<void()>& draw);
    /// The pixel whose bottom-left corner is at this point of the game's screen.
    Colour GetPixel(int x, int y) const;
    /// The edges of the smallest rectangle around all pixels of this colour; all 0 when there are none.
    Rect<int> FindBounds(const Colour& colour) const;

    static std::unique_ptr<GFX::Texture> MakeTexture(const TgaFile& file);
    /// Registers a texture of one colour.
    static const GFX::Texture* AddTexture(std::string_view id, int width, int height, const Colour& colour);

    /// Puts the font's pages on the disc, the first white and the second green.
    void AddFontPages();
    GFX::BMFont LoadFont(const FontFile& file = {});

    GFX::GraphicsDevice m_device;
    GFX::Renderer m_renderer;
};
