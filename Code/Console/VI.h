/// The console's video output: the mode, the frame buffer on show, and the vertical retrace.
#pragma once

#include "Console/Host/Picture.h"

#include <cstdint>

/// The size of a frame in the pipe's pixels. The output stretches it over the whole 4:3 picture.
struct VIRenderMode
{
    int width = 0;
    int height = 0;
};

/// An external frame buffer, which GXCopyFrame fills. It holds the frame's triangles and not its pixels, so that the
/// host can draw them as sharply as its window allows.
struct VIFrameBuffer
{
    Console::Picture picture;
};

/// Starts the output black, with no frame buffer. A buffer that was handed over may be destroyed after this.
void VIInit();
void VIConfigure(const VIRenderMode& mode);
const VIRenderMode& VIGetRenderMode();

/// These two take effect at the first retrace after VIFlush.
void VISetNextFrameBuffer(VIFrameBuffer& buffer);
void VISetBlack(bool black);
void VIFlush();

/// Shows what was flushed and waits. Sound goes on meanwhile, and the "interrupt" callbacks are delivered.
void VIWaitForRetrace();
std::uint32_t VIGetRetraceCount();
