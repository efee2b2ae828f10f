/// A test on a console that has been started as the game starts it.
#pragma once

#include "Console/GX.h"
#include "Engine/Platform/HomeMenu_WII.h"
#include "Engine/Platform/InputSystemWII.h"
#include "Engine/Platform/PowerReset_WII.h"
#include "GFX/GraphicsDevice.h"
#include "Tests/Support/ConsoleTest.h"

#include <cstdlib>

// Starts power and reset handling, the home menu and the input in that order, and gives tests a
// main loop they can run frame by frame. The graphics device is a member, so it exists before the
// constructor's body runs.
class PlatformTest : public ConsoleTest
{
protected:
    PlatformTest()
    {
        // Ends the process at once with a code that tells the reason, which EndsIn then expects.
        // The codes start at 10, so they cannot be mistaken for ordinary success or failure.
        m_host.SetExitHandler([](Console::ExitReason reason) { std::_Exit(GetExitCode(reason)); });
        PowerReset_WII::Initialise();
        HomeMenu_WII::Initialise();
        m_input.Initialise();
        VIWaitForRetrace();
    }

    static int GetExitCode(Console::ExitReason reason) { return 10 + static_cast<int>(reason); }
    static testing::ExitedWithCode EndsIn(Console::ExitReason reason)
    {
        return testing::ExitedWithCode(GetExitCode(reason));
    }

    /// The main loop, around a game that only reads its controllers.
    void RunFrames(int count, int stepsInEach = 1)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            PowerReset_WII::Update();
            HomeMenu_WII::Update();
            m_device.PreUpdate();
            // While the menu is open the game's input is not updated at all.
            if (HomeMenu_WII::IsInHomeMenu())
                HomeMenu_WII::Render();
            else
                for (int step = 0; step < stepsInEach; ++step)
                    m_input.Update(step == 0);
            m_device.PostUpdate();
        }
    }

    const Console::Image& CaptureFrame()
    {
        // The capture has to be asked for before the frame is run.
        m_host.CaptureNextFrame();
        RunFrames(1);
        return m_host.GetCapturedFrame();
    }

    Controller& GetPointer() { return *m_input.FindController(CONTROLLERTYPE_POINTER); }

    GFX::GraphicsDevice m_device;
    InputSystemWII& m_input = InputSystemWII::GetInstance();
};
