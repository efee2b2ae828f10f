/*
 * Answers questions about actions from the inputs bound to them. Bindings hold pointers, so the
 * device's inputs must outlive them, and a missing half reads as an input that is never active.
 * Initialise has to come before the inputs and actions are added, as it drops both.
 */
#include "Engine/Input/Controller.h"

namespace
{
/// Stands in for a missing half of a binding.
constexpr ControllerInput kIdle;
} // namespace

bool Controller::Initialise(EControllerType type)
{
    m_type = type;
    m_inputs.Clear();
    m_actions.fill({});
    return true;
}

void Controller::SetAction(int action, const ControllerInput* primary, const ControllerInput* secondary)
{
    // The index is not checked here: it must lie from 0 to ACTIONTYPE_COUNT - 1.
    m_actions[action] = {primary, secondary};
}

bool Controller::IsActionPressed(EActionType action) const
{
    const ControllerInput& primary = GetPrimary(action);
    const ControllerInput& secondary = GetSecondary(action);
    return (primary.IsPressed() && !secondary.IsHeld()) || (secondary.IsPressed() && !primary.IsHeld());
}

bool Controller::IsActionHeld(EActionType action) const
{
    return GetPrimary(action).IsHeld() || GetSecondary(action).IsHeld();
}

bool Controller::IsActionReleased(EActionType action) const
{
    // Letting go of one input while the other is held is no release; letting go of both in one
    // step is.
    return !IsActionHeld(action) && (GetPrimary(action).IsReleased() || GetSecondary(action).IsReleased());
}

int Controller::GetActionValue(EActionType action) const
{
    const int value = GetPrimary(action).GetValue();
    return value != 0 ? value : GetSecondary(action).GetValue();
}

void Controller::ClearInputs()
{
    // An input that was held reports a release after this.
    for (ControllerInput* input : m_inputs)
        input->SetRawValue(0);
}

const ControllerInput& Controller::GetPrimary(EActionType action) const
{
    const ControllerInput* input = m_actions[action].primary;
    return input ? *input : kIdle;
}

const ControllerInput& Controller::GetSecondary(EActionType action) const
{
    const ControllerInput* input = m_actions[action].secondary;
    return input ? *input : kIdle;
}
