/*
 * Moves, turns and scales an object that it does not own. Each Update eases the effect's time into
 * one progress value, sets scale, rotation and position from it, and leaves the timing and the
 * result to the base class.
 */
#include "Table/Effects/EffectGameObjectMove.h"

#include "Engine/Core/Maths.h"
#include "Table/Objects/GameObject.h"

#include <cassert>
#include <cmath>

void EffectGameObjectMove::Initialise(const EffectGameObjectMoveSettings& settings)
{
    assert(settings.object);
    m_move = settings;
    Effect::Initialise(settings);
}

void EffectGameObjectMove::Start()
{
    if (m_move.sample != SOUND_NONE)
        PlaySound(m_move.sample);
    Effect::Start();
}

bool EffectGameObjectMove::Update(Time delta)
{
    const float progress = Maths_InterpolateSine(GetTimeLambda(), 0.0f, 1.0f);
    m_move.object->SetScale(Maths_Lerp(m_move.scaleStart, m_move.scaleEnd, progress));
    m_move.object->SetRotation(Maths_Lerp(m_move.rotationStart, m_move.rotationEnd, progress));
    m_move.object->SetLocalPosition(GetPositionAt(progress));
    return Effect::Update(delta);
}

Vec3 EffectGameObjectMove::GetPositionAt(float progress) const
{
    Vec3 travel = m_move.end - m_move.start;
    travel.z() = 0.0f;
    const Vec3 onLine = m_move.start + travel * progress;
    if (m_move.arcHeight == 0.0f)
        return onLine;

    // The cross product changes sign with the direction, so two objects that swap places pass on opposite sides.
    const Vec3 side = Vec3::crossProduct(m_move.start, m_move.end).Normalised();
    // Zero at both ends and greatest halfway: an arc height of 40 gives 20 at a progress of one
    // sixth and 40 at one half.
    const float bulge = m_move.arcHeight * std::sin(kPi * progress);
    // The bulge acts on y alone and follows the sign of side's y, with zero counted as negative.
    return onLine + Vec3(side.x(), side.y() > 0.0f ? side.y() + bulge : side.y() - bulge, 0.0f);
}
