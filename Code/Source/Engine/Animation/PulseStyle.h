/// The curves that pulsing animations follow.
#pragma once

enum EPulseStyle : int
{
    PULSESTYLE_TRIANGLE, ///< Straight from `from` to `to` and back.
    PULSESTYLE_SINE      ///< Swings to either side of `from`, by half the way to `to`.
};

/// The pulse's value at `lambda`, which runs from 0 to 1 over a cycle.
float GetPulseValue(EPulseStyle style, float lambda, float from, float to);
