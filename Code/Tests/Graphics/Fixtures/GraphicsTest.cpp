/*
 * Draws frames on a headless console, reads them back, and builds textures and fonts from files
 * made in memory. Draw captures one frame, and GetPixel and FindBounds look at that capture, so
 * Draw has to run before them. LoadFont puts the pages and the description on the disc before it
 * opens the font, and can be called again with another description.
 */
#include "Tests/Graphics/Fixtures/GraphicsTest.h"

#include "Engine/Resources/ResourceFactory.h"
#include "Engine/Resources/ResourceManager.h"
#include "GFX/TGAImg.h"

#include <algorithm>

// GoogleTest calls this to show a colour in a failure message. The unary plus makes an int of each
// channel, since a byte would print as a character.
void PrintTo(const Colour& colour, std::ostream* out)
{
    *out << "rgba " << +colour.GetRed() << ' ' << +colour.GetGreen() << ' ' << +colour.GetBlue() << ' '
         << +colour.GetAlpha();
}

void PrintTo(const Rect<int>& rect, std::ostream* out)
{
    *out << "left " << rect.GetLeft() << " top " << rect.GetTop() << " right " << rect.GetRight() << " bottom "
         << rect.GetBottom();
}

void GraphicsTest::Draw(const std::function<void()>& draw)
{
    // The capture is asked for before the frame begins, so that it covers everything the callback
    // draws.
    m_host.CaptureNextFrame();
    m_device.PreUpdate();
    m_renderer.BeginScene();
    draw();
    m_renderer.EndScene();
    m_device.PostUpdate();
}

Colour GraphicsTest::GetPixel(int x, int y) const
{
    // The captured rows count from the top and the game's y from the bottom, so y = 0 reads the
    // last row.
    const Console::Rgba pixel = m_host.GetCapturedFrame().At(x, Console::kPictureHeight - 1 - y);
    return {pixel.r, pixel.g, pixel.b, 255};
}

Rect<int> GraphicsTest::FindBounds(const Colour& colour) const
{
    Rect<int> bounds;
    for (int y = 0; y < Console::kPictureHeight; ++y)
    {
        for (int x = 0; x < Console::kPictureWidth; ++x)
        {
            if (GetPixel(x, y) != colour)
                continue;
            // Rows are scanned upwards, so the first match fixes the bottom edge for good. A
            // single pixel at (100, 99) ends up as left 100, top 100, right 101, bottom 99.
            if (bounds == Rect<int>())
                bounds = {x, y, x, y};
            bounds = {std::min(bounds.GetLeft(), x), y + 1, std::max(bounds.GetRight(), x + 1), bounds.GetBottom()};
        }
    }
    return bounds;
}

std::unique_ptr<GFX::Texture> GraphicsTest::MakeTexture(const TgaFile& file)
{
    GFX::TGAImg image;
    // An ASSERT cannot stand in a function that returns a value, so a failed load is noted and the
    // function goes on.
    EXPECT_EQ(image.Load(file.Write()), GFX::IMGRESULT_OK);
    return ResourceFactory::GetInstance().CreateTexture(image);
}

const GFX::Texture* GraphicsTest::AddTexture(std::string_view id, int width, int height, const Colour& colour)
{
    ResourceManager::GetInstance().AddTexture({"", id, POOLID_DEFAULT},
                                              MakeTexture(MakePlainTga(width, height, colour)));
    return FindTexture(id);
}

void GraphicsTest::AddFontPages()
{
    AddDiscFile("FONTS\\PAGE0.TGA", MakePlainTga(FontFile::kPageWidth, FontFile::kPageHeight, COLOUR_WHITE).Write());
    AddDiscFile("FONTS\\PAGE1.TGA", MakePlainTga(FontFile::kPageWidth, FontFile::kPageHeight, COLOUR_GREEN).Write());
}

GFX::BMFont GraphicsTest::LoadFont(const FontFile& file)
{
    AddFontPages();
    AddDiscFile("FONTS\\TEST.FNT", file.Write());
    return {"FONTS", "TEST.FNT"};
}
