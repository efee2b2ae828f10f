/// The one place that knows every concrete state.
#pragma once

class SaveDevice;
class StateMachine;

/// Gives the machine all its states, and the two that read and write the save file their device.
void CreateGameStates(StateMachine& machine, SaveDevice& saveDevice);
