/// Samples of the console's remotes: the buttons, their edges, and the pointer.
#pragma once

#include "Console/WPAD.h"

#include <cstdint>

/// What a sample carries. Every format up to the last has the buttons.
enum EKPADFormat : int
{
    KPAD_FORMAT_BUTTONS = 0,
    KPAD_FORMAT_POINTER = 2,
    KPAD_FORMAT_POINTER_AND_STICK = 5,
    KPAD_FORMAT_POINTER_AND_PAD = 8,
    KPAD_FORMAT_POINTER_IN_FULL = 9,
    KPAD_FORMAT_LAST = KPAD_FORMAT_POINTER_IN_FULL
};

struct KPADStatus
{
    std::uint32_t held = 0;
    /// The buttons that went down since the last retrace, however many samples were read in between.
    std::uint32_t pressed = 0;
    /// The pointer, from -1 to 1, left to right and top to bottom.
    float x = 0.0f;
    float y = 0.0f;
    EKPADFormat format = KPAD_FORMAT_BUTTONS;
    EWPADResult error = WPAD_RESULT_OK;

    bool HasButtons() const { return format <= KPAD_FORMAT_LAST && error == WPAD_RESULT_OK; }
    bool HasPointer() const
    {
        return format == KPAD_FORMAT_POINTER || format == KPAD_FORMAT_POINTER_AND_STICK ||
               format == KPAD_FORMAT_POINTER_AND_PAD || format == KPAD_FORMAT_POINTER_IN_FULL;
    }
};

void KPADInit();
/// Turns on the channel's pointer.
void KPADEnableDPD(int channel);
/// Takes the channel's next sample. Without a remote it holds nothing but the error.
KPADStatus KPADRead(int channel);
