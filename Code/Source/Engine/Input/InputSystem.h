/// Holds the controllers and updates them once in each game step.
#pragma once

#include "Engine/Core/FArray.h"
#include "Engine/Input/Controller.h"

class InputSystem
{
public:
    static constexpr int kMaxControllers = 12;

    /// The platform's input system; its back end defines this.
    static InputSystem& GetInstance();

    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    virtual ~InputSystem() = default;

    /// Registers the platform's devices.
    virtual bool Initialise() { return true; }
    void Terminate();
    virtual void Update(bool firstStepOfFrame);

    /// The controller is not owned.
    void AddController(Controller& controller) { m_controllers.Append(&controller); }
    /// 0 to 3 are the remotes as pads, 4 is the first remote's pointer, 5 to 8 are the pads on the controller ports.
    Controller& GetController(int index) { return *m_controllers[index]; }
    /// The first controller of the type, or null.
    Controller* FindController(EControllerType type);

private:
    FArray<Controller*, kMaxControllers> m_controllers;
};
