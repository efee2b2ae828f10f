/*
 * Rebuilds a view matrix on demand from an eye and a look-at point, after a change has marked it
 * stale.
 */
#include "GFX/Camera.h"

namespace GFX
{
namespace
{
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
}

Frame& Camera::GetFrame()
{
    // The view goes stale when the eye is handed out, so fetch it afresh for each move.
    m_valid = false;
    return m_eye;
}

void Camera::SetWorldLookAt(const Vec3& point)
{
    m_lookAt = point;
    m_valid = false;
}

const Matrix44& Camera::GetWorld2CameraMatrix()
{
    Validate();
    return m_view;
}

void Camera::Validate()
{
    if (m_valid)
        return;

    // A left-handed look-at matrix for row vectors.
    const Vec3 eye = m_eye.GetWorldPosition();
    const Vec3 forward = (m_lookAt - eye).Normalised();
    // Vanishes if the point is straight above or below the eye.
    const Vec3 right = Vec3::crossProduct(kUp, forward).Normalised();
    const Vec3 up = Vec3::crossProduct(forward, right);
    for (int row = 0; row < 3; ++row)
        m_view.SetRow(row, right[row], up[row], forward[row], 0.0f);
    m_view.SetTransform(-Vec3::dotProduct(right, eye), -Vec3::dotProduct(up, eye), -Vec3::dotProduct(forward, eye));
    m_valid = true;
}
} // namespace GFX
