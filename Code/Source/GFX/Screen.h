/// The size of the logical screen on which the game lays itself out.
#pragma once

namespace GFX
{

class Screen
{
public:
    constexpr Screen(int width, int height) : m_width(width), m_height(height) {}

    constexpr int GetWidth() const { return m_width; }
    constexpr int GetHeight() const { return m_height; }

private:
    int m_width;
    int m_height;
};

} // namespace GFX
