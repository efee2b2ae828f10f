/*
 * Turns the host's state of a remote into samples. Each channel keeps the buttons of its last
 * sample and the presses gathered since the last retrace, so samples read between two retraces
 * build on one another.
 */
#include "Console/KPAD.h"

#include "Console/Host/Host.h"
#include "Console/VI.h"

#include <array>
#include <utility>

namespace
{
struct Channel
{
    bool pointerEnabled = false;
    std::uint32_t held = 0;
    std::uint32_t pressed = 0;
    std::uint32_t retrace = 0;
};

std::array<Channel, kWPADChannelCount> g_channels;

/// The Home menu looks at the last sample of a frame, so a press must not be lost in an earlier one.
void TrackButtons(Channel& channel, std::uint32_t held)
{
    const std::uint32_t retrace = VIGetRetraceCount();
    if (std::exchange(channel.retrace, retrace) != retrace)
        channel.pressed = 0;
    // Only bits that were up before count as presses: held going from 0x1 to 0x3 adds 0x2.
    channel.pressed |= held & ~channel.held;
    channel.held = held;
}
} // namespace

void KPADInit()
{
    g_channels = {};
}

void KPADEnableDPD(int channel)
{
    g_channels[channel].pointerEnabled = true;
}

KPADStatus KPADRead(int channel)
{
    Channel& state = g_channels[channel];
    if (const EWPADResult result = WPADProbe(channel); result != WPAD_RESULT_OK)
    {
        // A lost remote counts as letting go of everything, so a button still down on its return
        // is a new press.
        TrackButtons(state, 0);
        return {.error = result};
    }

    const Console::RemoteState remote = Console::GetHost().ReadRemote(channel);
    TrackButtons(state, remote.buttons);
    if (!state.pointerEnabled)
        return {.held = state.held, .pressed = state.pressed};
    return {.held = state.held, .pressed = state.pressed, .x = remote.x, .y = remote.y, .format = KPAD_FORMAT_POINTER};
}
