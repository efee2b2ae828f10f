/// A controller that is read as a set of buttons.
#pragma once

#include "Engine/Input/Controller.h"

enum EPadState : int
{
    PADSTATE_NOT_CONNECTED,
    PADSTATE_READY,
    PADSTATE_TRANSFER_ERROR,
    PADSTATE_BUSY,
    PADSTATE_OTHER_ERROR
};

class Pad : public Controller
{
public:
    virtual bool Initialise() { return Controller::Initialise(CONTROLLERTYPE_PAD); }
    virtual EPadState GetPadState() const = 0;
};
