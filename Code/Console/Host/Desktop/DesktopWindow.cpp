/*
 * Opens a hidden window with a renderer, shows it once both exist, and then draws a picture as a
 * clear, an optional background fill and one geometry call for each batch that has vertices.
 * Textures are decoded at their first use and kept under their id until they are forgotten or the
 * render device is reset. Open must succeed before events are handled or pictures drawn, since
 * that code uses the window and renderer unchecked.
 */
#include "Console/Host/Desktop/DesktopWindow.h"

#include "Console/OS.h"

namespace Console
{

namespace
{
constexpr int kSmallestWindowDivisor = 4;
/// A display that calls itself 59 Hz runs at 59.94, which is near enough.
constexpr int kSlowestSyncedDisplay = 59;

// Draw passes the vertex colours to SDL in place through a cast, so the two types must agree in
// size.
static_assert(sizeof(Rgba) == sizeof(SDL_Color));

SDL_BlendMode ToSdlBlendMode(Blend blend)
{
    // SDL's own additive mode weighs the source by its alpha, so a plain sum has to be composed.
    // The target's alpha is left as it was.
    if (blend == Blend::Add)
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    return blend == Blend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
}

/// The game draws a pointer of its own, but only on the picture.
void ShowCursorBesidePicture(const SDL_MouseMotionEvent& motion)
{
    const bool onPicture = motion.x >= 0 && motion.x < kPictureWidth && motion.y >= 0 && motion.y < kPictureHeight;
    SDL_ShowCursor(onPicture ? SDL_DISABLE : SDL_ENABLE);
}
} // namespace

bool DesktopWindow::Open()
{
    // SDL reads this hint when a texture is created, so it must be set before the first Upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    m_window.reset(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth,
                                    kPictureHeight,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!m_window)
        return false;
    // SDL tries its accelerated renderers first. It may remake the window for one, so that stays hidden until then.
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, 0));
    if (!m_renderer || SDL_RenderSetLogicalSize(m_renderer.get(), kPictureWidth, kPictureHeight) != 0)
        return false;

    SDL_SetWindowMinimumSize(m_window.get(), kPictureWidth / kSmallestWindowDivisor,
                             kPictureHeight / kSmallestWindowDivisor);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_ShowWindow(m_window.get());
    ChooseVerticalSync();
    return true;
}

void DesktopWindow::HandleEvent(const SDL_Event& event)
{
    // A held key sends repeats, which would flip the mode back and forth. A device reset loses the
    // textures' contents, so the map is emptied and Upload decodes them again.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        ToggleFullScreen();
    else if (event.type == SDL_MOUSEMOTION)
        ShowCursorBesidePicture(event.motion);
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        ChooseVerticalSync();
    else if (event.type == SDL_RENDER_DEVICE_RESET)
        m_textures.clear();
}

bool DesktopWindow::IsVisible() const
{
    return (SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void DesktopWindow::Show(const Picture& picture)
{
    SDL_Renderer* renderer = m_renderer.get();
    // The clear blackens the whole window, bars included, while the fill below covers only the
    // picture. An opaque black background therefore needs no fill.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    if (const Rgba background = picture.background; background != Rgba{})
    {
        // An untextured batch of the last frame may have left another blend mode on the renderer.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, nullptr);
    }

    for (const Batch& batch : picture.batches)
        if (batch.vertexCount > 0)
            Draw(batch, picture.GetVertices(batch));
    SDL_RenderPresent(renderer);
}

void DesktopWindow::ToggleFullScreen()
{
    // The desktop full-screen flag contains the bit of SDL_WINDOW_FULLSCREEN, so this test
    // recognises it.
    const bool fullScreen = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(m_window.get(), fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

/// Waiting for the display stops tearing, but a slow display would hold the retrace back.
void DesktopWindow::ChooseVerticalSync()
{
    // If the query fails or the rate is unknown, the rate stays 0 and synchronisation is off.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    SDL_RenderSetVSync(m_renderer.get(), mode.refresh_rate >= kSlowestSyncedDisplay);
}

SDL_Texture* DesktopWindow::Upload(const Texture& texture)
{
    // A texture that fails keeps its null entry, so it is reported once and not decoded again for
    // each frame.
    const auto [entry, isNew] = m_textures.try_emplace(texture.GetId());
    SdlHandle<SDL_Texture>& uploaded = entry->second;
    if (!isNew)
        return uploaded.get();

    const Image image = texture.Decode();
    const int pitch = image.width * static_cast<int>(sizeof(Rgba));
    uploaded.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                     image.height));
    if (!uploaded || SDL_UpdateTexture(uploaded.get(), nullptr, image.pixels.data(), pitch) != 0)
    {
        OSReport("A texture of %d x %d cannot be drawn: %s\n", image.width, image.height, SDL_GetError());
        uploaded.reset();
    }
    return uploaded.get();
}

void DesktopWindow::Draw(const Batch& batch, std::span<const Vertex> vertices)
{
    // A batch whose texture failed is left out, not drawn in its bare vertex colours.
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    if (batch.texture && !texture)
        return;

    const auto setBlendMode = [&](SDL_BlendMode mode) {
        return texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(m_renderer.get(), mode);
    };
    // The software renderer has only an addition that weighs by alpha, which draws the same text a little thinner.
    if (setBlendMode(ToSdlBlendMode(batch.blend)) != 0)
        setBlendMode(SDL_BLENDMODE_ADD);

    // Position, colour and coordinates lie interleaved in one array, so all three share a stride.
    // Without indices, each three vertices make a triangle. Show passes no empty batch, which
    // front() relies on.
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(m_renderer.get(), texture, &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.colour), kStride, &first.u, kStride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
}

} // namespace Console
