/*
 * Keeps the state of the controller ports from SDL's events and answers reads from it. Events must
 * come in order, since a button counts only once its controller has been plugged in. Read reports
 * the buttons gathered so far, but asks SDL for the sticks on the spot.
 */
#include "Console/Host/Desktop/DesktopPads.h"

#include "Console/PAD.h"

#include <algorithm>
#include <utility>

namespace Console
{

namespace
{
constexpr std::pair<SDL_GameControllerButton, std::uint16_t> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PAD_A},
    {SDL_CONTROLLER_BUTTON_B, PAD_B},
    {SDL_CONTROLLER_BUTTON_X, PAD_X},
    {SDL_CONTROLLER_BUTTON_Y, PAD_Y},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PAD_Z},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_RIGHT}};

/// The console's sticks reach about 80, which puts the game's dead zone at a quarter of the travel.
constexpr int kStickReach = 80;

int ReadAxis(SDL_GameController* controller, SDL_GameControllerAxis axis)
{
    // Multiplying first keeps the precision: 20000 gives 48. The lowest value, -32768, gives -80
    // as the division drops the fraction, so the result fits a signed byte with either sign.
    return SDL_GameControllerGetAxis(controller, axis) * kStickReach / SDL_JOYSTICK_AXIS_MAX;
}
} // namespace

DesktopPads::DesktopPads()
{
    // If this fails no controller is ever announced, and the ports stay empty.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL's `which` is a device index when a controller is added, but an instance id in the other
// events here, hence the two ways of looking it up.
void DesktopPads::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED)
        PlugIn(event.cdevice.which);
    else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP)
        HandleButton(event.cbutton);
    else if (event.type == SDL_CONTROLLERDEVICEREMOVED)
        if (Port* port = FindPort(SDL_GameControllerFromInstanceID(event.cdevice.which)))
            *port = {};
}

PadState DesktopPads::Read(int port)
{
    Port& state = m_ports[port];
    SDL_GameController* controller = state.controller.get();
    if (!controller)
        return {};
    // A button pressed and let go between two reads is still reported once; the exchange then
    // clears it. Y is negated because SDL's axis grows downwards.
    return {.connected = true,
            .buttons = static_cast<std::uint16_t>(state.held | std::exchange(state.tapped, 0)),
            .stickX = static_cast<std::int8_t>(ReadAxis(controller, SDL_CONTROLLER_AXIS_LEFTX)),
            .stickY = static_cast<std::int8_t>(-ReadAxis(controller, SDL_CONTROLLER_AXIS_LEFTY))};
}

DesktopPads::Port* DesktopPads::FindPort(const SDL_GameController* controller)
{
    const auto found = std::ranges::find(m_ports, controller, [](const Port& port) { return port.controller.get(); });
    return found == m_ports.end() ? nullptr : &*found;
}

void DesktopPads::PlugIn(int deviceIndex)
{
    // For a controller that is already open SDL returns the same pointer, counted once more, so
    // dropping this handle undoes only the extra opening. If opening fails, the null matches the
    // free port below and nothing is plugged in.
    SdlHandle<SDL_GameController> controller(SDL_GameControllerOpen(deviceIndex));
    Port* port = FindPort(nullptr);
    // SDL can announce a controller twice.
    if (port && !FindPort(controller.get()))
        *port = {std::move(controller)};
}

void DesktopPads::HandleButton(const SDL_ControllerButtonEvent& event)
{
    Port* port = FindPort(SDL_GameControllerFromInstanceID(event.which));
    for (const auto& [source, button] : kButtons)
    {
        if (!port || source != event.button)
            continue;
        const bool down = event.state == SDL_PRESSED;
        // Letting go clears only `held`; `tapped` waits for the next Read.
        port->held = down ? port->held | button : port->held & ~button;
        port->tapped |= down ? button : 0;
    }
}

} // namespace Console
