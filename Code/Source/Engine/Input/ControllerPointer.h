/// A controller that points at the screen.
#pragma once

#include "Engine/Input/Controller.h"

class ControllerPointer : public Controller
{
public:
    virtual bool Initialise() { return Controller::Initialise(CONTROLLERTYPE_POINTER); }
};
