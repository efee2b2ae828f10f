/// Ownership of SDL's objects.
#pragma once

#include <SDL.h>
#include <memory>

namespace Console
{

// Picks the SDL call that frees an object by the pointer's type, so that one deleter serves every
// kind. Locale lists and strings both go back through SDL_free.
struct SdlDeleter
{
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
    void operator()(char* text) const { SDL_free(text); }
};

// A null handle never calls the deleter.
template <typename T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

} // namespace Console
