/*
 * Runs the game on a desktop host, or fails if that cannot start.
 */
#include "App/GameMain.h"
#include "Console/Host/Desktop/DesktopHost.h"

#include <cstdlib>

int main()
{
    Console::DesktopHost host(Console::DesktopHost::GetDefaultDiscFolder());
    return host.Start() ? GameMain() : EXIT_FAILURE;
}
