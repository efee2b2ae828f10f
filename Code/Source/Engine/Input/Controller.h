/// An input device as the game reads it: by logical actions, each bound to at most two inputs.
#pragma once

#include "Engine/Core/FArray.h"
#include "Engine/Input/ActionType.h"
#include "Engine/Input/ControllerInput.h"

#include <array>

enum EControllerType : int
{
    CONTROLLERTYPE_NONE = 0,
    CONTROLLERTYPE_POINTER = 1,
    CONTROLLERTYPE_PAD = 2
};

class Controller
{
public:
    static constexpr int kMaxInputs = 512;

    Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller() = default;

    /// Forgets all inputs and bindings.
    bool Initialise(EControllerType type);
    virtual void Terminate() {}
    /// Sets the inputs from the device, once in each step.
    virtual void Update() = 0;

    EControllerType GetType() const { return m_type; }

    /// The input is not owned. Returns the new count.
    int AddInput(ControllerInput& input) { return m_inputs.Append(&input); }
    void SetAction(int action, const ControllerInput* primary, const ControllerInput* secondary);

    /// With two inputs, an action goes down with the first of them and comes up with the last.
    bool IsActionPressed(EActionType action) const;
    bool IsActionHeld(EActionType action) const;
    bool IsActionReleased(EActionType action) const;
    int GetActionValue(EActionType action) const;

protected:
    /// Sets every input to 0.
    void ClearInputs();

private:
    struct Binding
    {
        const ControllerInput* primary = nullptr;
        const ControllerInput* secondary = nullptr;
    };

    const ControllerInput& GetPrimary(EActionType action) const;
    const ControllerInput& GetSecondary(EActionType action) const;

    EControllerType m_type = CONTROLLERTYPE_NONE;
    FArray<ControllerInput*, kMaxInputs> m_inputs;
    std::array<Binding, ACTIONTYPE_COUNT> m_actions;
};
