/*
 * Sets up the video output and graphics pipe and shows finished frames from two buffers in turn.
 * PreUpdate prepares the state for drawing; PostUpdate copies the picture to the hidden buffer,
 * shows it at the retrace and switches buffers. The constructor shows buffer 0 first, so the first
 * frame goes to buffer 1. GraphicsDevice only forwards to this class-wide state.
 */
#include "Engine/Platform/GraphicsDevice_Platform.h"

#include "Engine/Platform/MemoryManager.h"

#include <utility>

namespace GFX
{

namespace
{
constexpr std::size_t kFifoSize = 0x80000;

/// The output stays black until the first frame is finished.
bool gbBlackOff = false;

std::span<std::byte> GetFifo()
{
    // Allocated on the first call only; a device created later uses the same memory again.
    static auto* const s_fifo = static_cast<std::byte*>(MemoryManager_MEM1Allocate(kFifoSize));
    return {s_fifo, kFifoSize};
}

void SetFullViewport(const VIRenderMode& mode)
{
    GXSetViewport(0.0f, 0.0f, static_cast<float>(mode.width), static_cast<float>(mode.height));
}
} // namespace

GraphicsDevice::GraphicsDevice(EDeviceMode mode) : m_platform(std::make_unique<GraphicsDevice_Platform>(mode)) {}

GraphicsDevice::~GraphicsDevice() = default;

GraphicsDevice::EFrameAction GraphicsDevice::PreUpdate()
{
    m_platform->PreUpdate();
    return FRAMEACTION_UPDATE_AND_DRAW;
}

void GraphicsDevice::PostUpdate()
{
    m_platform->PostUpdate();
}

void GraphicsDevice::SetDeviceClearColour(int red, int green, int blue)
{
    m_platform->SetClearColour(red, green, blue);
}

GraphicsDevice_Platform::GraphicsDevice_Platform(GraphicsDevice::EDeviceMode mode)
{
    VIInit();
    // The mode must be chosen before the viewport and projection, which take their sizes from it.
    m_pRenderMode = mode == GraphicsDevice::DEVICEMODE_NTSC480 ? &GXNtsc480IntDf : &GXPal528IntDf;
    gbBlackOff = false;
    VIConfigure(*m_pRenderMode);

    GXInit(GetFifo());
    SetFullViewport(*m_pRenderMode);
    LoadScreenProjection();

    GXCopyFrame(m_pFrameBuffer[0]);
    VISetNextFrameBuffer(m_pFrameBuffer[0]);
    VIFlush();
    m_ActiveFrameBuffer = 1;
    VIWaitForRetrace();
}

void GraphicsDevice_Platform::PreUpdate()
{
    // HomeMenu_WII::Render loads another clear colour, so the game's has to be loaded again each
    // frame.
    GXSetCopyClear(m_ClearColour);
    SetFullViewport(*m_pRenderMode);
}

void GraphicsDevice_Platform::PostUpdate()
{
    VIFrameBuffer& buffer = m_pFrameBuffer[m_ActiveFrameBuffer];
    GXCopyFrame(buffer);
    VISetNextFrameBuffer(buffer);
    // True only for the first frame after construction. It stands before VIFlush so that the
    // picture appears together with that frame.
    if (!std::exchange(gbBlackOff, true))
        VISetBlack(false);
    VIFlush();
    VIWaitForRetrace();
    // Swaps 0 and 1, after the retrace, when the buffer just filled is on show and the other is
    // free.
    m_ActiveFrameBuffer = 1 - m_ActiveFrameBuffer;
}

void GraphicsDevice_Platform::SetClearColour(int red, int green, int blue)
{
    m_ClearColour = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

void GraphicsDevice_Platform::ForceClearFrameBuffer()
{
    // The copy clears what was drawn. Its target is never passed to the video output here, and the
    // next PostUpdate overwrites it.
    GXCopyFrame(m_pFrameBuffer[m_ActiveFrameBuffer]);
}

void GraphicsDevice_Platform::LoadScreenProjection()
{
    // A height of 528 gives a top of 264 and a bottom of -264.
    const float top = 0.5f * static_cast<float>(m_pRenderMode->height);
    const float right = 0.5f * static_cast<float>(m_pRenderMode->width);
    GXSetProjection(MTXOrthographic(top, -top, -right, right));
    GXSetPositionMatrix(MTXIdentity());
}

} // namespace GFX
