/// The game's window, which shows pictures as large as they fit at 4:3.
#pragma once

#include "Console/Host/Desktop/SdlHandle.h"
#include "Console/Host/Picture.h"

#include <unordered_map>

namespace Console
{

inline constexpr const char* kWindowTitle = "Zibbo Wibbo";

/// While it is open, SDL gives mouse events in the picture's pixels, whatever the window's size and density.
class DesktopWindow
{
public:
    /// On failure SDL_GetError says why.
    bool Open();
    void HandleEvent(const SDL_Event& event);

    bool IsVisible() const;
    void Show(const Picture& picture);
    void ForgetTexture(TextureId id) { m_textures.erase(id); }

private:
    void ToggleFullScreen();
    void ChooseVerticalSync();
    SDL_Texture* Upload(const Texture& texture);
    void Draw(const Batch& batch, std::span<const Vertex> vertices);

    SdlHandle<SDL_Window> m_window;
    SdlHandle<SDL_Renderer> m_renderer;
    std::unordered_map<TextureId, SdlHandle<SDL_Texture>> m_textures;
};

} // namespace Console
