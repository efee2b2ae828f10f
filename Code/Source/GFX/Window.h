/// The place where the game is shown, which makes the graphics device.
#pragma once

#include "GFX/Screen.h"

class Window
{
public:
    explicit Window(const GFX::Screen& screen) : m_screen(screen) {}
    virtual ~Window() = default;

    virtual bool Create() = 0;
    virtual void Destroy() = 0;

    int GetWidth() const { return m_screen.GetWidth(); }
    int GetHeight() const { return m_screen.GetHeight(); }

private:
    GFX::Screen m_screen;
};
