/*
 * Builds a rotation about z and multiplies matrices, row of the left by column of the right.
 */
#include "Engine/Core/Matrix44.h"

#include <cmath>

void Matrix44::SetRotationZAxis(float radians)
{
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    SetIdentity();
    // At a quarter turn this row is (0, -1, 0, 0), so the x axis turns to point down.
    SetRow(0, cosine, -sine, 0.0f, 0.0f);
    SetRow(1, sine, cosine, 0.0f, 0.0f);
}

Matrix44 Matrix44::operator*(const Matrix44& other) const
{
    Matrix44 product;
    for (int i = 0; i < 4; ++i)
    {
        const Row& row = m_rows[i];
        for (int j = 0; j < 4; ++j)
            product[i][j] = row[0] * other[0][j] + row[1] * other[1][j] + row[2] * other[2][j] + row[3] * other[3][j];
    }
    return product;
}
