/// The tables by which the console's devices tie buttons to inputs, and inputs to actions.
#pragma once

#include "Engine/Input/Controller.h"

#include <cstdint>
#include <span>

/// Binds the actions from `firstAction` to `lastAction` to inputs, given by their indices.
struct ActionMapRow
{
    static constexpr int kNoInput = -1;

    int firstAction = 0;
    int lastAction = 0;
    int primary = kNoInput;
    int secondary = kNoInput;
};

/// The bit of a device's button word that drives an input.
struct ButtonWire
{
    int input = 0;
    std::uint32_t button = 0;
};

/// Registers all the inputs with the controller, and binds the map's actions to them.
void WireController(Controller& controller, std::span<ControllerInput> inputs, std::span<const ActionMapRow> map);
void SetButtonInputs(std::span<ControllerInput> inputs, std::span<const ButtonWire> wires, std::uint32_t buttons);
