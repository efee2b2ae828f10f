/// Game controllers on the console's controller ports. Each takes the first free port when it is plugged in.
#pragma once

#include "Console/Host/Desktop/SdlHandle.h"
#include "Console/Host/Host.h"

#include <array>

namespace Console
{

class DesktopPads
{
public:
    DesktopPads();

    void HandleEvent(const SDL_Event& event);
    PadState Read(int port);

private:
    struct Port
    {
        SdlHandle<SDL_GameController> controller;
        std::uint16_t held = 0;
        /// Pressed since the last read, even if let go again.
        std::uint16_t tapped = 0;
    };

    /// With null, a free port.
    Port* FindPort(const SDL_GameController* controller);
    void PlugIn(int deviceIndex);
    void HandleButton(const SDL_ControllerButtonEvent& event);

    std::array<Port, kPadCount> m_ports;
};

} // namespace Console
