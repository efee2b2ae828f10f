/*
 * Turns the devices' tables into bindings and button words into input values.
 */
#include "Engine/Platform/ControllerWiring.h"

void WireController(Controller& controller, std::span<ControllerInput> inputs, std::span<const ActionMapRow> map)
{
    for (ControllerInput& input : inputs)
        controller.AddInput(input);

    // These pointers go into the caller's array, which must outlive the controller's bindings.
    const auto find = [&](int index) { return index == ActionMapRow::kNoInput ? nullptr : &inputs[index]; };
    for (const ActionMapRow& row : map)
        for (int action = row.firstAction; action <= row.lastAction; ++action)
            controller.SetAction(action, find(row.primary), find(row.secondary));
}

void SetButtonInputs(std::span<ControllerInput> inputs, std::span<const ButtonWire> wires, std::uint32_t buttons)
{
    for (const ButtonWire& wire : wires)
        inputs[wire.input].SetButton((buttons & wire.button) != 0);
}
