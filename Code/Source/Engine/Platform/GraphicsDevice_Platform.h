/// The console's video output and graphics pipe, set up for flat drawing into two frame buffers in turn.
#pragma once

#include "Console/GX.h"
#include "GFX/GraphicsDevice.h"

#include <array>

namespace GFX
{

/// The console has one output, so all state is class-wide.
class GraphicsDevice_Platform
{
public:
    explicit GraphicsDevice_Platform(GraphicsDevice::EDeviceMode mode);

    static void PreUpdate();
    static void PostUpdate();

    static const VIRenderMode& GetRenderMode() { return s_renderMode; }
    static int GetDeviceWidth() { return s_renderMode.width; }
    static int GetDeviceHeight() { return s_renderMode.height; }

    static GXColour GetClearColour() { return s_clearColour; }
    static void SetClearColour(int red, int green, int blue);
    /// Throws away what has been drawn of this frame.
    static void ForceClearFrameBuffer();
    /// The usual coordinates: frame-buffer pixels from the middle of the picture, y up.
    static void LoadScreenProjection();

private:
    static inline VIRenderMode s_renderMode = GXPal528IntDf;
    static inline std::array<VIFrameBuffer, 2> s_frameBuffers;
    static inline int s_activeFrameBuffer = 0;
    static inline GXColour s_clearColour;
    static inline bool s_outputOn = false;
};

} // namespace GFX
