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

    static const VIRenderMode& GetRenderMode() { return *m_pRenderMode; }
    static int GetDeviceWidth() { return m_pRenderMode->width; }
    static int GetDeviceHeight() { return m_pRenderMode->height; }

    static GXColour GetClearColour() { return m_ClearColour; }
    static void SetClearColour(int red, int green, int blue);
    /// Throws away what has been drawn of this frame.
    static void ForceClearFrameBuffer();
    /// The usual coordinates: frame-buffer pixels from the middle of the picture, y up.
    static void LoadScreenProjection();

private:
    static inline const VIRenderMode* m_pRenderMode = &GXPal528IntDf;
    static inline std::array<VIFrameBuffer, 2> m_pFrameBuffer;
    static inline int m_ActiveFrameBuffer = 0;
    static inline GXColour m_ClearColour;
};

} // namespace GFX
