/// A point or size in the plane, y pointing up.
#pragma once

// Two floats that start at zero and are reached by copy, by reference or by index. Equality is
// exact, without a tolerance.
class Vec2
{
public:
    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : m_x(x), m_y(y) {}

    constexpr void SetVector(float x, float y) { *this = {x, y}; }
    constexpr void SetY(float y) { m_y = y; }

    constexpr float& x() { return m_x; }
    constexpr float& y() { return m_y; }
    constexpr const float& x() const { return m_x; }
    constexpr const float& y() const { return m_y; }
    constexpr float GetX() const { return m_x; }
    constexpr float GetY() const { return m_y; }
    // Only index 0 gives x; every other index, even one out of range, gives y.
    constexpr float& operator[](int i) { return i == 0 ? m_x : m_y; }

    constexpr bool operator==(const Vec2&) const = default;

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
};
