/// The console's matrix library, for a pipe that draws in two dimensions.
#pragma once

/// A scale followed by a translation: all that a flat, upright picture needs.
struct MTXMatrix
{
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

constexpr MTXMatrix MTXIdentity()
{
    return {};
}

constexpr MTXMatrix MTXScale(float x, float y)
{
    return {x, y, 0.0f, 0.0f};
}

/// Maps left and bottom to -1, right and top to 1.
constexpr MTXMatrix MTXOrthographic(float top, float bottom, float left, float right)
{
    return {2.0f / (right - left), 2.0f / (top - bottom), (left + right) / (left - right),
            (bottom + top) / (bottom - top)};
}

/// The matrix that applies `first` and then `second`.
constexpr MTXMatrix MTXCombine(const MTXMatrix& first, const MTXMatrix& second)
{
    return {first.scaleX * second.scaleX, first.scaleY * second.scaleY, first.offsetX * second.scaleX + second.offsetX,
            first.offsetY * second.scaleY + second.offsetY};
}
