/// The mouse and keyboard as a remote.
#pragma once

#include "Console/Host/Desktop/RemoteQueue.h"

#include <SDL.h>

namespace Console
{

// Hands reads and retrace counts straight to the queue, and holds two separate sets of button
// bits, one for the mouse and one for the keys.
class DesktopRemote
{
public:
    void HandleEvent(const SDL_Event& event);
    RemoteState Read() { return m_queue.Read(); }
    void CountRetrace() { m_queue.CountRetrace(); }

private:
    void PointAt(int x, int y);
    void SetButton(std::uint32_t& source, std::uint32_t button, bool down);

    RemoteQueue m_queue;
    std::uint32_t m_mouseButtons = 0;
    std::uint32_t m_keyButtons = 0;
};

} // namespace Console
