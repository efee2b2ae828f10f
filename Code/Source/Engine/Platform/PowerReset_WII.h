/// Carries out presses of the console's power and reset buttons, at a point where the game can safely stop.
#pragma once

class PowerReset_WII
{
public:
    /// What the game does before the program ends or restarts. The console then goes on, whatever became of it.
    using SwitchOffAction = void (*)();

    static void Initialise();
    /// Does not return if a press is pending. Called in every frame, and while the disc is waited for.
    static void Update();

    /// While the buttons are disabled their presses are only counted.
    static void SetEnabled(bool enabled);
    /// Acts at once as if the buttons had been pressed.
    static void Force(bool power, bool reset);

    static void SetBeforeSwitchingOff(SwitchOffAction action) { s_beforeSwitchingOff = action; }
    /// Runs the game's action, if it has given one. The Home menu calls it too, before it quits or restarts.
    static void PrepareToSwitchOff();

    static int GetPowerPressedCount() { return m_PowerButtonPressedCount; }
    static int GetResetPressedCount() { return m_ResetButtonPressedCount; }
    static void ResetPowerResetPressedCount() { m_PowerButtonPressedCount = m_ResetButtonPressedCount = 0; }

private:
    static void PowerCallback();
    static void ResetCallback();

    static inline bool m_bEnabled = false;
    static inline bool m_bDoPower = false;
    static inline bool m_bDoReset = false;
    static inline int m_PowerButtonPressedCount = 0;
    static inline int m_ResetButtonPressedCount = 0;
    static inline SwitchOffAction s_beforeSwitchingOff = nullptr;
};
