/// The point of view that the renderer draws from.
#pragma once

#include "GFX/Frame.h"

namespace GFX
{
/// An eye looking at a point. The renderer uses only the view's translation, so a camera scrolls the screen: what is
/// at the eye's x and y is drawn in the middle.
class Camera
{
public:
    /// The eye. The caller may move it, so the view is rebuilt on its next use.
    Frame& GetFrame();

    const Vec3& GetWorldLookAt() const { return m_lookAt; }
    void SetWorldLookAt(const Vec3& point);

    const Matrix44& GetWorld2CameraMatrix();

    /// Rebuilds the view if it is stale.
    void Validate();
    bool IsValid() const { return m_valid; }
    void SetValid(bool valid) { m_valid = valid; }

private:
    Frame m_eye;
    Vec3 m_lookAt{0.0f, 0.0f, 1.0f};
    Matrix44 m_view;
    bool m_valid = false;
};
} // namespace GFX
