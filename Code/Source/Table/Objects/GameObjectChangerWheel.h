/// A wheel of one colour, which beans take on as they pass through it.
#pragma once

#include "Engine/Collision/CollidableSphere.h"
#include "GFX/RenderableSprite.h"
#include "Game/BeanType.h"
#include "Table/Objects/PhysicsObject.h"

class GameObjectChangerWheel final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_ChangerWheel";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// The colour is a plain one.
    void Initialise(EBeanType colour);
    bool IsStatic() const override { return true; }

    EBeanType GetBeanOutColour() const { return m_colour; }

private:
    EBeanType m_colour = BEANTYPE_NONE;
    CollidableSphere m_sphere;
    GFX::RenderableSprite m_picture;
};
