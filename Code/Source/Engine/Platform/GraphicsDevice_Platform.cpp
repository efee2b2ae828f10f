#include "Engine/Platform/GraphicsDevice_Platform.h"

#include "Engine/Platform/MemoryManager.h"

#include <utility>

namespace GFX
{

namespace
{
constexpr std::size_t kFifoSize = 0x80000;

std::span<std::byte> GetFifo()
{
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
    s_renderMode = mode == GraphicsDevice::DEVICEMODE_NTSC480 ? GXNtsc480IntDf : GXPal528IntDf;
    s_outputOn = false;
    VIConfigure(s_renderMode);

    GXInit(GetFifo());
    SetFullViewport(s_renderMode);
    LoadScreenProjection();

    GXCopyFrame(s_frameBuffers[0]);
    VISetNextFrameBuffer(s_frameBuffers[0]);
    VIFlush();
    s_activeFrameBuffer = 1;
    VIWaitForRetrace();
}

void GraphicsDevice_Platform::PreUpdate()
{
    GXSetCopyClear(s_clearColour);
    SetFullViewport(s_renderMode);
}

void GraphicsDevice_Platform::PostUpdate()
{
    VIFrameBuffer& buffer = s_frameBuffers[s_activeFrameBuffer];
    GXCopyFrame(buffer);
    VISetNextFrameBuffer(buffer);
    if (!std::exchange(s_outputOn, true))
        VISetBlack(false);
    VIFlush();
    VIWaitForRetrace();
    s_activeFrameBuffer = 1 - s_activeFrameBuffer;
}

void GraphicsDevice_Platform::SetClearColour(int red, int green, int blue)
{
    s_clearColour = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

void GraphicsDevice_Platform::ForceClearFrameBuffer()
{
    GXCopyFrame(s_frameBuffers[s_activeFrameBuffer]);
}

void GraphicsDevice_Platform::LoadScreenProjection()
{
    const float top = 0.5f * static_cast<float>(s_renderMode.height);
    const float right = 0.5f * static_cast<float>(s_renderMode.width);
    GXSetProjection(MTXOrthographic(top, -top, -right, right));
    GXSetPositionMatrix(MTXIdentity());
}

} // namespace GFX
