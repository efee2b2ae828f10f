/// An arrow that steps a setting down or up, and bumps when it is used.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuSelectableIconArray.h"

class FrontEndArrow : public FrontEndMenuSelectableIconArray
{
public:
    enum class Direction
    {
        Left,
        Right
    };

    void Setup(Direction direction, const Vec3& position, int id);
    void Terminate() override;

    void Bump();

private:
    AnimPulse m_bump;
    int m_bumpHandle = kNoHandle;
};
