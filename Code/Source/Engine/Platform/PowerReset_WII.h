/// Carries out presses of the console's power and reset buttons, at a point where the game can safely stop.
#pragma once

class PowerReset_WII
{
public:
    static void Initialise();
    /// Does not return if a press is pending. Called in every frame, and while the disc is waited for.
    static void Update();

    /// While the buttons are disabled their presses are only counted.
    static void SetEnabled(bool enabled);
    /// Acts at once as if the buttons had been pressed.
    static void Force(bool power, bool reset);

    static int GetPowerPressedCount() { return s_powerPressedCount; }
    static int GetResetPressedCount() { return s_resetPressedCount; }
    static void ResetPowerResetPressedCount() { s_powerPressedCount = s_resetPressedCount = 0; }

private:
    static void PowerCallback();
    static void ResetCallback();

    static inline bool s_enabled = false;
    static inline bool s_doPower = false;
    static inline bool s_doReset = false;
    static inline int s_powerPressedCount = 0;
    static inline int s_resetPressedCount = 0;
};
