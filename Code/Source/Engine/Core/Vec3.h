/// A point or direction: x and y in pixels with y pointing up, z for layering and the camera.
#pragma once

#include <cmath>

// Three floats with arithmetic that works component by component. The compound operators are built
// on the plain ones, and lengths and distances on dotProduct, so a change to one of those reaches
// all that rest on it. Nothing checks for a zero divisor except Normalised.
class Vec3
{
public:
    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : m_x(x), m_y(y), m_z(z) {}

    constexpr void SetPos(float x, float y, float z) { *this = {x, y, z}; }
    constexpr void SetPos(const Vec3& other) { *this = other; }
    constexpr void SetZero() { *this = {}; }

    constexpr float& x() { return m_x; }
    constexpr float& y() { return m_y; }
    constexpr float& z() { return m_z; }
    constexpr const float& x() const { return m_x; }
    constexpr const float& y() const { return m_y; }
    constexpr const float& z() const { return m_z; }
    // Indexes other than 0 and 1 all give z, so a wrong index goes unnoticed.
    constexpr float operator[](int i) const { return i == 0 ? m_x : i == 1 ? m_y : m_z; }

    constexpr Vec3 operator-() const { return {-m_x, -m_y, -m_z}; }
    constexpr Vec3 operator+(const Vec3& v) const { return {m_x + v.m_x, m_y + v.m_y, m_z + v.m_z}; }
    constexpr Vec3 operator-(const Vec3& v) const { return {m_x - v.m_x, m_y - v.m_y, m_z - v.m_z}; }
    // This scales each axis by its own factor; for the scalar product use dotProduct.
    constexpr Vec3 operator*(const Vec3& v) const { return {m_x * v.m_x, m_y * v.m_y, m_z * v.m_z}; }
    constexpr Vec3 operator/(const Vec3& v) const { return {m_x / v.m_x, m_y / v.m_y, m_z / v.m_z}; }
    constexpr Vec3 operator*(float s) const { return {m_x * s, m_y * s, m_z * s}; }
    // Divides once and multiplies three times, so the result can differ from a true division in
    // the last bit.
    constexpr Vec3 operator/(float s) const { return *this * (1.0f / s); }

    // The sum is complete before it is assigned, so v may be this very vector.
    constexpr Vec3& operator+=(const Vec3& v) { return *this = *this + v; }
    constexpr Vec3& operator-=(const Vec3& v) { return *this = *this - v; }
    constexpr Vec3& operator*=(const Vec3& v) { return *this = *this * v; }
    constexpr Vec3& operator/=(const Vec3& v) { return *this = *this / v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;

    // Saves the square root when only comparing: (3, 4, 0) gives 25 here and 5 from magnitude.
    constexpr float magnitudeSq() const { return dotProduct(*this, *this); }
    float magnitude() const { return std::sqrt(magnitudeSq()); }

    /// The same direction at length 1. A vector without length stays zero.
    Vec3 Normalised() const
    {
        // For (3, 4, 0) the length is 5 and the result about (0.6, 0.8, 0). A NaN length fails the
        // test too and gives zero.
        const float length = magnitude();
        return length > 0.0f ? *this / length : Vec3();
    }
    void Normalise() { *this = Normalised(); }

    static constexpr float dotProduct(const Vec3& a, const Vec3& b)
    {
        return a.m_x * b.m_x + a.m_y * b.m_y + a.m_z * b.m_z;
    }
    // The order matters: x cross y is +z, and swapping the two negates the result.
    static constexpr Vec3 crossProduct(const Vec3& a, const Vec3& b)
    {
        return {a.m_y * b.m_z - a.m_z * b.m_y, a.m_z * b.m_x - a.m_x * b.m_z, a.m_x * b.m_y - a.m_y * b.m_x};
    }
    // Compare this with a squared limit, 100 for a distance of 10.
    static constexpr float GetDistanceSquared(const Vec3& a, const Vec3& b) { return (a - b).magnitudeSq(); }

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
};
