/// Starts and ends each frame, and shows it at the next vertical retrace.
#pragma once

#include <memory>

namespace GFX
{

class GraphicsDevice_Platform;

/// There is one at a time; its back end defines these functions. The picture is black until the first PostUpdate.
class GraphicsDevice
{
public:
    enum EDeviceMode : int
    {
        DEVICEMODE_PAL528,
        DEVICEMODE_NTSC480
    };

    /// What the main loop is to do with a frame.
    enum EFrameAction : int
    {
        FRAMEACTION_UPDATE_AND_DRAW,
        FRAMEACTION_UPDATE,
        FRAMEACTION_SKIP,
        FRAMEACTION_QUIT
    };

    explicit GraphicsDevice(EDeviceMode mode = DEVICEMODE_PAL528);
    ~GraphicsDevice();

    /// On the console every frame is updated and drawn.
    EFrameAction PreUpdate();
    void PostUpdate();

    /// The background from the next PreUpdate on.
    void SetDeviceClearColour(int red, int green, int blue);

private:
    std::unique_ptr<GraphicsDevice_Platform> m_platform;
};

} // namespace GFX
