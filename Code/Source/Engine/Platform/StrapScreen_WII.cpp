/*
 * Shows a full-screen picture in the console's language before the game runs. Initialise loads it
 * into g_picture, and Render then blocks while it draws black frames, a fade in, a hold that the
 * player can cut short, and a fade out. Each frame goes through ShowFrame, which also keeps
 * PowerReset_WII updated, as no other loop is running. If the load fails, the sequence still runs
 * its course.
 */
#include "Engine/Platform/StrapScreen_WII.h"

#include "Console/SC.h"
#include "Engine/Platform/GraphicsDevice_Platform.h"
#include "Engine/Platform/InputSystemWII.h"
#include "Engine/Platform/PowerReset_WII.h"
#include "Engine/Platform/Texture_WII.h"
#include "Engine/Platform/TimerWII.h"
#include "Engine/Resources/ResourceLoader.h"

#include <algorithm>
#include <string>

namespace GFX
{

namespace
{
constexpr int kBlackFrames = 101;
constexpr int kOpaque = 255;
constexpr int kAlphaStep = 10;
constexpr Time kLeastTimeShown{1000};
constexpr Time kLongestTimeShown{20000};

Texture_WII g_picture;

// The American set has only English, French and Spanish, so a console set to German gets the
// English picture there.
const char* GetLanguageName(ESCLanguage language, bool eu)
{
    switch (language)
    {
    case SC_LANGUAGE_FRENCH:
        return "French";
    case SC_LANGUAGE_SPANISH:
        return "Spanish";
    case SC_LANGUAGE_GERMAN:
        return eu ? "German" : "English";
    case SC_LANGUAGE_ITALIAN:
        return eu ? "Italian" : "English";
    case SC_LANGUAGE_DUTCH:
        return eu ? "Dutch" : "English";
    default:
        return "English";
    }
}

void DrawPicture(std::uint8_t alpha)
{
    // The quad reaches half the screen to each side of the origin, and the image's top row, at v =
    // 0, goes to the upper edge.
    const float x = 0.5f * static_cast<float>(GraphicsDevice_Platform::GetDeviceWidth());
    const float y = 0.5f * static_cast<float>(GraphicsDevice_Platform::GetDeviceHeight());
    const GXColour colour{255, 255, 255, alpha};

    GXSetBlendMode(GX_BLEND_ALPHA);
    GXSetPositionMatrix(MTXIdentity());
    GXSetShading(GX_SHADE_MODULATE);
    GXLoadTlut(g_picture.GetTlutObj());
    GXBindTexture(g_picture.GetTexObj());
    GXBegin(GX_QUADS, 4);
    GXVertex(-x, -y, colour, 0.0f, 1.0f);
    GXVertex(x, -y, colour, 1.0f, 1.0f);
    GXVertex(x, y, colour, 1.0f, 0.0f);
    GXVertex(-x, y, colour, 0.0f, 0.0f);
    GXEnd();
}

/// True if the player has asked to go on.
bool ShowFrame(GraphicsDevice& device, int alpha)
{
    // HOME is masked out, so pressing it does not dismiss the picture.
    const bool buttonHeld = (InputSystemWII::GetRawButtons() & ~WPAD_HOME) != 0;
    PowerReset_WII::Update();
    device.PreUpdate();
    DrawPicture(static_cast<std::uint8_t>(alpha));
    device.PostUpdate();
    return buttonHeld;
}

void HoldPicture(GraphicsDevice& device)
{
    const TimerWII timer;
    const Time start = timer.CurrentTimeGet();
    for (bool done = false; !done;)
    {
        const Time shown = timer.CurrentTimeGet() - start;
        const bool buttonHeld = ShowFrame(device, kOpaque);
        // A button held at 500 ms does nothing yet, but it ends the hold if it is still down after
        // 1000 ms. Without a button the hold ends after 20000 ms.
        done = shown > kLongestTimeShown || (buttonHeld && shown > kLeastTimeShown);
    }
}
} // namespace

void StrapScreen_WII::Initialise(bool eu)
{
    const std::string path =
        std::string("DATA/STRAP/strapA_608x456_") + GetLanguageName(SCGetLanguage(), eu) + (eu ? "_EU.TGA" : "_US.TGA");
    if (const std::unique_ptr<Img> image = ResourceLoader::GetInstance().LoadTexture({path, "", POOLID_DEFAULT}))
        g_picture.Initialise(*image);
}

void StrapScreen_WII::Render(GraphicsDevice& device)
{
    for (int frame = 0; frame < kBlackFrames; ++frame)
        ShowFrame(device, 0);
    for (int alpha = kAlphaStep; alpha < kOpaque; alpha += kAlphaStep)
        ShowFrame(device, alpha);
    HoldPicture(device);
    for (int alpha = kOpaque; alpha > 0;)
    {
        // From 255 the steps lead to 5 and then to 0. Without the limit, the last would be -5,
        // which as a byte is 251 and would flash the picture up again.
        alpha = std::max(alpha - kAlphaStep, 0);
        ShowFrame(device, alpha);
    }
    g_picture.Terminate();
}

} // namespace GFX
