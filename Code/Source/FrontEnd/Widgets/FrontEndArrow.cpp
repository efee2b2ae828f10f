/*
 * Adds a short pulse of the scale to a selectable icon, growing to 1.25 times its size within a
 * 250 unit animation. Setup prepares the pulse, and Bump starts it.
 */
#include "FrontEnd/Widgets/FrontEndArrow.h"

#include "Engine/Animation/AnimationSystem.h"

namespace
{
constexpr Time kBumpDuration{250};
constexpr float kBumpScale = 1.25f;
} // namespace

void FrontEndArrow::Setup(Direction direction, const Vec3& position, int id)
{
    const std::string_view texture = direction == Direction::Left ? "LANGUAGE_BUTTONLEFT" : "LANGUAGE_BUTTONRIGHT";
    FrontEndMenuSelectableIconArray::Setup(texture, position, id);

    AnimPulse::AnimPulseSettings bump;
    bump.duration = kBumpDuration;
    bump.from = 1.0f;
    bump.to = kBumpScale;
    // The pulse works on this arrow's own scale through a pointer, so the arrow must outlive it.
    bump.target = &GetScaleForBounce();
    bump.style = PULSESTYLE_SINE;
    m_bump.Initialise(bump);
}

void FrontEndArrow::Terminate()
{
    m_bump.Terminate();
    FrontEndMenuSelectableIconArray::Terminate();
}

void FrontEndArrow::Bump()
{
    AnimationSystem& animations = AnimationSystem::GetInstance();
    // Ends a pulse that is still running, so that quick presses restart it instead of stacking up.
    animations.StopAnim(m_bumpHandle);
    m_bumpHandle = animations.StartAnim(m_bump);
}
