/*
 * Creates the window's graphics device; a repeated Create replaces the earlier device.
 */
#include "Engine/Platform/WIIWindow.h"

bool WIIWindow::Create()
{
    m_device = std::make_unique<GFX::GraphicsDevice>(m_mode);
    return true;
}
