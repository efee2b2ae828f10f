/// The libraries' "interrupts". There are no threads: they are delivered after each retrace and each sleep.
#pragma once

namespace Console
{

void DeliverCaseButtons();
void DeliverRemoteConnections();

inline void DeliverInterrupts()
{
    DeliverCaseButtons();
    DeliverRemoteConnections();
}

} // namespace Console
