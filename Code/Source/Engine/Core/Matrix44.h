/// A 4 x 4 transform for row vectors: rows 0 to 2 rotate and scale, row 3 translates, and A * B applies A first.
#pragma once

#include "Engine/Core/Vec3.h"

#include <array>

class Matrix44
{
public:
    using Row = std::array<float, 4>;

    constexpr void SetIdentity() { *this = {}; }
    constexpr void SetMatrix(const Matrix44& other) { *this = other; }
    constexpr void SetRow(int row, float a, float b, float c, float d) { m_rows[row] = {a, b, c, d}; }

    constexpr Row& operator[](int row) { return m_rows[row]; }
    constexpr const Row& operator[](int row) const { return m_rows[row]; }
    constexpr float GetElement(int row, int column) const { return m_rows[row][column]; }

    constexpr void SetTransform(float x, float y, float z) { SetRow(3, x, y, z, m_rows[3][3]); }
    constexpr Vec3 GetTransform() const { return GetAxis(3); }

    /// Becomes a pure rotation about z, which turns row vectors clockwise.
    void SetRotationZAxis(float radians);

    /// Transforms a direction.
    constexpr Vec3 Multiply3(const Vec3& v) const
    {
        return GetAxis(0) * v.x() + GetAxis(1) * v.y() + GetAxis(2) * v.z();
    }
    /// Transforms a point.
    constexpr Vec3 MultiplyTransform3(const Vec3& v) const { return Multiply3(v) + GetTransform(); }

    Matrix44 operator*(const Matrix44& other) const;

private:
    constexpr Vec3 GetAxis(int row) const { return {m_rows[row][0], m_rows[row][1], m_rows[row][2]}; }

    std::array<Row, 4> m_rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
};
