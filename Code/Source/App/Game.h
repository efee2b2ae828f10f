/// The application: the start-up loader first, then the state machine in fixed steps.
#pragma once

#include "App/GameStateMiniLoad.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

class SaveDevice_WII;
class Timer;

class Game
{
public:
    /// Game logic advances only by this much at a time, whatever the display's rate.
    static constexpr Time kStep{15};

    Game(GFX::Renderer& renderer, Timer& timer, SaveDevice_WII& saveDevice)
        : m_renderer(renderer), m_timer(timer), m_saveDevice(saveDevice)
    {}

    void Initialise();
    void Terminate();
    /// Once a frame: runs as many steps as the clock has room for.
    void Update();
    void Render();

    /// Forgets the time that has passed, so that no steps are run for it.
    void ResetTimer();

    bool IsRunning() const { return m_mode != Mode::Stopped; }
    GameStateMiniLoad& GetMiniloadState() { return m_miniLoad; }

private:
    enum class Mode
    {
        MiniLoad,
        StateMachine,
        Stopped
    };

    void InitialiseGameOptions();
    void InitialiseStateMachine();
    void UpdateMiniLoad();
    void UpdateStateMachine();
    static void UpdateControllers(bool firstStepOfFrame);

    GFX::Renderer& m_renderer;
    Timer& m_timer;
    SaveDevice_WII& m_saveDevice;
    Random m_random;
    GameStateMiniLoad m_miniLoad;
    Mode m_mode = Mode::Stopped;
    /// The clock's time up to which steps have been run.
    Time m_steppedTime;
};
