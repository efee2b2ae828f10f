#include "Console/Host/Desktop/DesktopRemote.h"

#include "Console/WPAD.h"

#include <algorithm>

namespace Console
{

namespace
{
/// The Home menu lists these for the player (HomeMenu/HomeMenuTexts.cpp).
constexpr std::pair<SDL_Keycode, std::uint32_t> kKeys[] = {
    {SDLK_SPACE, WPAD_A},     {SDLK_ESCAPE, WPAD_MINUS}, {SDLK_x, WPAD_PLUS},    {SDLK_c, WPAD_ONE},
    {SDLK_2, WPAD_TWO},       {SDLK_UP, WPAD_UP},        {SDLK_DOWN, WPAD_DOWN}, {SDLK_LEFT, WPAD_LEFT},
    {SDLK_RIGHT, WPAD_RIGHT}, {SDLK_HOME, WPAD_HOME},    {SDLK_F1, WPAD_HOME}};

std::uint32_t GetKeyButton(const SDL_Keysym& key)
{
    // A keyboard with another alphabet has no X or C: there the keys go by their places.
    constexpr SDL_Keycode kLastAscii = 0x7F;
    SDL_Keycode code = key.sym;
    if (code > kLastAscii && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        code = SDLK_a + (key.scancode - SDL_SCANCODE_A);

    for (const auto& [keycode, button] : kKeys)
        if (keycode == code)
            return button;
    return 0;
}

std::uint32_t GetMouseButton(Uint8 button)
{
    if (button == SDL_BUTTON_LEFT)
        return WPAD_A;
    return button == SDL_BUTTON_RIGHT ? WPAD_B : 0;
}

/// The middle of the pixel, or of the nearest one if the mouse is beside the picture.
float ToRemoteAxis(int pixel, int extent)
{
    return 2.0f * (static_cast<float>(std::clamp(pixel, 0, extent - 1)) + 0.5f) / static_cast<float>(extent) - 1.0f;
}
} // namespace

void DesktopRemote::HandleEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        PointAt(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        PointAt(event.button.x, event.button.y);
        SetButton(m_mouseButtons, GetMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        SetButton(m_keyButtons, GetKeyButton(event.key.keysym), event.type == SDL_KEYDOWN);
        break;
    default:
        break;
    }
}

void DesktopRemote::PointAt(int x, int y)
{
    m_queue.MoveTo(ToRemoteAxis(x, kPictureWidth), ToRemoteAxis(y, kPictureHeight));
}

void DesktopRemote::SetButton(std::uint32_t& source, std::uint32_t button, bool down)
{
    source = down ? source | button : source & ~button;
    m_queue.SetButtons(m_mouseButtons | m_keyButtons);
}

} // namespace Console
