/// The console's window: the whole television picture, without a title.
#pragma once

#include "GFX/GraphicsDevice.h"
#include "GFX/Window.h"

#include <memory>

class WIIWindow : public Window
{
public:
    using EDeviceMode = GFX::GraphicsDevice::EDeviceMode;
    using enum GFX::GraphicsDevice::EDeviceMode;

    WIIWindow(bool fullScreen, const GFX::Screen& screen, EDeviceMode mode)
        : Window(screen), m_fullScreen(fullScreen), m_mode(mode)
    {}

    bool Create() override;
    void Destroy() override { m_device.reset(); }

    /// Null outside Create and Destroy.
    GFX::GraphicsDevice* GetGraphicsDevice() { return m_device.get(); }
    bool IsFullScreen() const { return m_fullScreen; }

private:
    bool m_fullScreen;
    EDeviceMode m_mode;
    std::unique_ptr<GFX::GraphicsDevice> m_device;
};
