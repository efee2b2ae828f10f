/// A flipper arm. At rest it deadens a bean; while it flips, it is solid over its whole sweep and throws the bean.
#pragma once

#include "Engine/Collision/CollidableGroup.h"
#include "Engine/Collision/CollidableLine.h"
#include "GFX/RenderableSprite.h"
#include "Table/Objects/PhysicsObject.h"

#include <array>

class GameObjectFlipper final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_Flipper";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    enum EFlipperType : int
    {
        FLIPPERTYPE_LEFT,  ///< Points along +x from its pivot.
        FLIPPERTYPE_RIGHT, ///< The mirror image.
    };

    enum EFlipperState : int
    {
        FLIPPERSTATE_REST,
        FLIPPERSTATE_FLIPPING,
        FLIPPERSTATE_UP,
    };

    /// The angles are degrees above the horizontal.
    void Initialise(const Vec3& position, EFlipperType type, float restAngle, float upAngle);
    void Update(const GameContext& context) override;
    float GetRestitutionFactor(const CollidableObject* shape) const override;

    void SetFlipperState(EFlipperState state);

private:
    static constexpr int kNumArms = 10;

    void InitialiseSweep(const Vec3& levelArm);
    void EnterState(EFlipperState state);

    EFlipperState m_state = FLIPPERSTATE_REST;
    Time m_flipTimer;
    float m_restRotation = 0.0f;
    float m_upRotation = 0.0f;

    std::array<CollidableLine, kNumArms> m_arms; ///< The arm at each tenth of its sweep.
    CollidableGroup m_sweep;
    GFX::RenderableSprite m_picture;
};
