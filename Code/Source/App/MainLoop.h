/// The loop of frames, in which the game takes turns with the console: its buttons, its Home menu and its disc errors.
#pragma once

#include "Engine/Platform/SoundSystemWII.h"
#include "GFX/GraphicsDevice.h"

class Game;

class MainLoop
{
public:
    MainLoop(Game& game, GFX::GraphicsDevice& device) : m_game(game), m_device(device) {}

    /// Returns when the game stops running or the device asks to quit.
    void Run();

private:
    enum class Picture
    {
        New,
        Kept
    };

    GFX::GraphicsDevice::EFrameAction RunFrame();
    void MuteForDiscError(bool discError);
    Picture RunGameOrHomeMenu(bool draw);
    void Show(Picture picture);

    Game& m_game;
    GFX::GraphicsDevice& m_device;
    bool m_mutedForDiscError = false;
};
