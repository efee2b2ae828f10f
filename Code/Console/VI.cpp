/*
 * Passes frames to the host in two stages. The setters change the requested output, VIFlush copies
 * it to the flushed one, and VIWaitForRetrace shows that before it waits and delivers the
 * interrupts. At a retrace without a new flush, the host is given no picture.
 */
#include "Console/VI.h"

#include "Console/Host/Host.h"
#include "Console/Interrupts.h"

#include <optional>

namespace
{
struct Output
{
    VIFrameBuffer* buffer = nullptr;
    bool black = true;
};

VIRenderMode g_mode{Console::kPictureWidth, Console::kPictureHeight};
Output g_requested;
std::optional<Output> g_flushed;
std::uint32_t g_retraceCount = 0;

void Show(const Output& output)
{
    const Console::Picture black;
    Console::GetHost().ShowPicture(output.buffer && !output.black ? output.buffer->picture : black);
    // The host has the pixels now. Textures that the game has released must not live on in here.
    if (output.buffer)
        output.buffer->picture.Clear();
}
} // namespace

void VIInit()
{
    g_requested = {};
    g_flushed.reset();
}

void VIConfigure(const VIRenderMode& mode)
{
    g_mode = mode;
}

const VIRenderMode& VIGetRenderMode()
{
    return g_mode;
}

void VISetNextFrameBuffer(VIFrameBuffer& buffer)
{
    g_requested.buffer = &buffer;
}

void VISetBlack(bool black)
{
    g_requested.black = black;
}

void VIFlush()
{
    // With neither a new buffer nor black there is nothing to show, and an earlier flush that
    // still waits is kept.
    if (g_requested.buffer || g_requested.black)
        g_flushed = g_requested;
    // A buffer counts for one flush, since Show empties its picture. Black stays as it was set.
    g_requested.buffer = nullptr;
}

void VIWaitForRetrace()
{
    if (g_flushed)
        Show(*g_flushed);
    g_flushed.reset();

    ++g_retraceCount;
    Console::GetHost().WaitForRetrace();
    Console::DeliverInterrupts();
}

std::uint32_t VIGetRetraceCount()
{
    return g_retraceCount;
}
