/// Flies a game object from one point to another, easing in and out, while turning and scaling it.
#pragma once

#include "Engine/Core/Vec3.h"
#include "Engine/Effects/Effect.h"
#include "Game/Sounds.h"

class GameObject;

class EffectGameObjectMove final : public Effect
{
public:
    struct EffectGameObjectMoveSettings : EffectSettings
    {
        GameObject* object = nullptr; ///< Must outlive the flight.
        ESounds sample = SOUND_NONE;  ///< Played at the start.
        Vec3 start;
        Vec3 end; ///< Its z is not reached: the object stays at the depth of `start`.
        float rotationStart = 0.0f;
        float rotationEnd = 0.0f;
        float arcHeight = 0.0f; ///< Zero flies in a straight line.
        float scaleStart = 1.0f;
        float scaleEnd = 1.0f;
    };

    void Initialise(const EffectGameObjectMoveSettings& settings);
    void Start() override;
    bool Update(Time delta) override;

private:
    Vec3 GetPositionAt(float progress) const;

    EffectGameObjectMoveSettings m_move;
};
