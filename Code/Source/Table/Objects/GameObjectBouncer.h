/// A round bumper that throws beans back faster than they came.
#pragma once

#include "Engine/Collision/CollidableSphere.h"
#include "GFX/RenderableSprite.h"
#include "Game/SoloSound.h"
#include "Table/Objects/PhysicsObject.h"

class GameObjectBouncer final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_Bouncer";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise(const Vec3& position);
    bool IsStatic() const override { return true; }

    /// Does nothing while this bouncer's last sound is still playing.
    void PlaySound();

private:
    CollidableSphere m_sphere;
    GFX::RenderableSprite m_picture;
    SoloSound m_sound;
};
