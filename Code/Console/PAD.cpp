/*
 * Reads the pads through the host and keeps a mask of the ports found empty, which PADRead skips
 * until PADInit or PADReset clears their bits.
 */
#include "Console/PAD.h"

#include "Console/Host/Host.h"

static_assert(kPADPortCount == Console::kPadCount);

namespace
{
std::uint32_t g_emptyPorts = 0;
}

void PADInit()
{
    g_emptyPorts = 0;
}

std::array<PADStatus, kPADPortCount> PADRead()
{
    std::array<PADStatus, kPADPortCount> statuses;
    for (int port = 0; port < kPADPortCount; ++port)
    {
        if (g_emptyPorts & PADGetPortBit(port))
            continue;
        const Console::PadState pad = Console::GetHost().ReadPad(port);
        if (pad.connected)
            statuses[port] = {pad.buttons, pad.stickX, pad.stickY, PAD_RESULT_OK};
        else
            g_emptyPorts |= PADGetPortBit(port);
    }
    return statuses;
}

// Takes a mask of PADGetPortBit values: port 1, for example, is 0x40000000.
void PADReset(std::uint32_t ports)
{
    g_emptyPorts &= ~ports;
}
