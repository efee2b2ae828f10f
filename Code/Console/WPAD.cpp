/*
 * Tells the callbacks when a remote connects or goes, by comparing each channel's probe with the
 * result last told.
 */
#include "Console/WPAD.h"

#include "Console/Host/Host.h"
#include "Console/Interrupts.h"

#include <array>
#include <utility>

static_assert(kWPADChannelCount == Console::kRemoteCount);

namespace
{
struct Listener
{
    WPADConnectCallback callback = nullptr;
    EWPADResult lastTold = WPAD_RESULT_NO_REMOTE;
};

std::array<Listener, kWPADChannelCount> g_listeners;
} // namespace

void WPADSetConnectCallback(int channel, WPADConnectCallback callback)
{
    // This also puts lastTold back to WPAD_RESULT_NO_REMOTE, so a remote that is already connected
    // is told at the next delivery.
    g_listeners[channel] = {callback};
}

EWPADResult WPADProbe(int channel)
{
    return Console::GetHost().IsRemoteConnected(channel) ? WPAD_RESULT_OK : WPAD_RESULT_NO_REMOTE;
}

void Console::DeliverRemoteConnections()
{
    for (int channel = 0; channel < kWPADChannelCount; ++channel)
    {
        Listener& listener = g_listeners[channel];
        const EWPADResult result = WPADProbe(channel);
        // The new result is stored before the call, so a callback may set another listener without
        // its fresh state being overwritten.
        if (listener.callback && std::exchange(listener.lastTold, result) != result)
            listener.callback(channel, result);
    }
}
