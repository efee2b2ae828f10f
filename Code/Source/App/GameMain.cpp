/*
 * Brings the system up in order, runs the main loop and takes everything down again. The objects
 * are locals of GameMain, and the game keeps references to the renderer, the timer and the save
 * device, so these are declared before it and outlive it.
 */
#include "App/GameMain.h"

#include "App/FileErrorStrings.h"
#include "App/Game.h"
#include "App/MainLoop.h"
#include "Console/DVD.h"
#include "Console/OS.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/HomeMenu_WII.h"
#include "Engine/Platform/MemoryManager.h"
#include "Engine/Platform/PowerReset_WII.h"
#include "Engine/Platform/ROMFont_WII.h"
#include "Engine/Platform/SaveDevice_WII.h"
#include "Engine/Platform/StrapScreen_WII.h"
#include "Engine/Platform/TimerWII.h"
#include "Engine/Platform/WIIWindow.h"
#include "GFX/Renderer.h"
#include "GFX/Screen.h"
#include "Game/SaveFile.h"

namespace
{
constexpr bool gEUBuild = true;
constexpr GFX::Screen kScreen(800, 600);
constexpr bool kFullScreen = true;
constexpr int kSystemMessageWidth = 400;
constexpr int kLoopEnded = 1;

void InitialiseSystemScreens(GFX::GraphicsDevice& device)
{
    GFX::ROMFont_WII::Initialise(device, kSystemMessageWidth);
    // The texts are formatted through the ROM font, so this follows its initialisation.
    SetFileErrorStrings();
    PowerReset_WII::Initialise();
    HomeMenu_WII::Initialise();
}
} // namespace

int GameMain()
{
    OSInit();
    MemoryManager_Initialise();
    DVDInit();

    GFX::Renderer renderer;
    WIIWindow window(kFullScreen, kScreen, WIIWindow::DEVICEMODE_PAL528);
    SaveDevice_WII saveDevice;
    TimerWII timer;
    Game game(renderer, timer, saveDevice);

    saveDevice.SetFilename(Helper_GetGameSaveFilename());
    saveDevice.SetComments(L"Zibbo Wibbo", L"Catapultic Beans");
    saveDevice.Initialise();

    window.Create();
    GFX::GraphicsDevice& device = *window.GetGraphicsDevice();
    // The mini loader needs the device before game.Initialise, which enters that loader and sets
    // the clear colour through it. The device in turn is asked of the window only after Create.
    game.GetMiniloadState().SetGraphicsDevice(device);
    InitialiseSystemScreens(device);
    InputSystem::GetInstance().Initialise();
    game.Initialise();

    GFX::StrapScreen_WII::Initialise(gEUBuild);
    GFX::StrapScreen_WII::Render(device);

    MainLoop(game, device).Run();

    // Clears the game's resources while the window that gave the device still exists.
    game.Terminate();
    window.Destroy();
    return kLoopEnded;
}
