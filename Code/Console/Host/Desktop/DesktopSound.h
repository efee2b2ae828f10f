/// The sound card, kept supplied from the console's sound source.
#pragma once

#include "Console/Host/Host.h"

#include <SDL.h>

namespace Console
{

/// The card's own clock decides how much is mixed, so the sound cannot drift. Without a card, or with one that has
/// stopped, the source runs on unheard by the host's clock: the game waits for voices to end.
class DesktopSound
{
public:
    DesktopSound();
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;
    ~DesktopSound();

    void Pump(Ticks now);

private:
    bool TopUpQueue();

    SDL_AudioDeviceID m_device = 0;
    Ticks m_playedUntil{};
};

} // namespace Console
