/// The timer over the console's clock.
#pragma once

#include "Engine/Core/Timer.h"

class TimerWII : public Timer
{
public:
    Time CurrentTimeGet() const override;
};
