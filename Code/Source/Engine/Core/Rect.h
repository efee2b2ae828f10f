/// A rectangle by its edges. On the screen y points up, so top is greater than bottom.
#pragma once

template <typename T>
class Rect
{
public:
    constexpr Rect() = default;
    constexpr Rect(T left, T top, T right, T bottom) : m_left(left), m_top(top), m_right(right), m_bottom(bottom) {}

    constexpr T GetLeft() const { return m_left; }
    constexpr T GetTop() const { return m_top; }
    constexpr T GetRight() const { return m_right; }
    constexpr T GetBottom() const { return m_bottom; }

    constexpr bool operator==(const Rect&) const = default;

private:
    T m_left{};
    T m_top{};
    T m_right{};
    T m_bottom{};
};
