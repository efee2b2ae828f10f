/// A coin that disappears when a bean passes through it.
#pragma once

#include "Engine/Collision/CollidableSphere.h"
#include "GFX/RenderableSprite.h"
#include "Table/Objects/PhysicsObject.h"

// The coin keeps no flag for having been taken: a collision just makes it invisible. It reports
// itself static, and its sphere and picture both hang on its own frame.
class GameObjectGoldCoin final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_GoldenCoin";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise();
    bool IsStatic() const override { return true; }
    void ProcessCollision(PhysicsObject& other, Time time) override;

private:
    CollidableSphere m_sphere;
    GFX::RenderableSprite m_picture;
};
