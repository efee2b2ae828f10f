/// The bean launcher: a turning barrel with a power bar, solid sides, and a muzzle that can suck a bean back in.
#pragma once

#include "Engine/Animation/AnimSpriteArray.h"
#include "Engine/Animation/AnimSpriteSizePulse.h"
#include "Engine/Collision/CollidableGroup.h"
#include "Engine/Collision/CollidableLine.h"
#include "Engine/Collision/CollidableSphere.h"
#include "GFX/RenderableSpriteArray.h"
#include "Game/SoloSound.h"
#include "Table/Objects/PhysicsObject.h"

#include <array>
#include <string_view>

/// Angles are radians: 0 points straight up the table, and positive turns to the left.
class GameObjectCannon final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_Cannon";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    enum ECollidableType : int
    {
        COLLIDABLETYPE_LEFT_BARREL,
        COLLIDABLETYPE_RIGHT_BARREL,
        COLLIDABLETYPE_MUZZLE,
        COLLIDABLETYPE_OTHER,
    };

    /// Place the cannon on its table first: the muzzle hangs on the table's frame, beside the beans that it meets.
    void Initialise(const Vec3& position, float defaultRotation, float rotationRange, float minSpeed, float maxSpeed);
    void Terminate() override;
    void Reset() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;

    /// Only the muzzle lets a bean through.
    EPhysicsProperty GetPhysicsProperty(const CollidableObject* shape) const override;
    ECollidableType GetCollidableType(const CollidableObject* shape) const;

    /// Turns the barrel no further than its range allows, and returns the new rotation.
    float Rotate(float delta);

    /// Is not held to the range.
    void SetRotation(float radians) override;
    float GetRotation() const override { return m_rotation; }
    float GetDefaultRotation() const { return m_defaultRotation; }
    float GetRotationRange() const { return m_rotationRange; }

    /// The rotation of the bean that sits on the cannon.
    float GetBeanRotation() const;
    const Vec3& GetCannonDir() const { return m_direction; }
    Vec3 GetMuzzlePos() const { return m_muzzleFrame.GetLocalPosition(); }
    GFX::Frame& GetMuzzleFrame() { return m_muzzleFrame; }

    /// From 0 to 1.
    void SetPower(float power, bool playSound);
    float GetPower() const { return m_power; }

    /// Goes by the step that the power bar shows, so that what the player sees is what is fired.
    float GetLaunchSpeed() const;
    float GetRandomLaunchSpeed() const;

    void SetSucking(bool sucking);
    bool IsSucking() const { return m_sucking; }
    void SetSuckColourForAutoSuck(bool automatic);

    /// The barrel swells, the power drops, and the cannon cannot fire for a moment.
    void SwallowBean();
    bool CanFire() const { return m_swallowDelay == Time(); }

private:
    /// One half of the draught that is drawn in front of the muzzle.
    struct Draught
    {
        GFX::RenderableSpriteArray pictures;
        AnimSpriteArray animation;
        int handle = kNoHandle;

        void Initialise(GFX::Frame& frame, std::string_view texturePrefix, GFX::Sprite::HorizontalJustification side);
    };

    void InitialisePictures();
    void InitialiseShapes();
    void UpdateRotation();

    float m_rotation = 0.0f;
    float m_defaultRotation = 0.0f;
    float m_rotationRange = 0.0f;
    float m_minSpeed = 0.0f;
    float m_maxSpeed = 0.0f;
    float m_power = 0.0f;
    SoloSound m_chargeSound;
    bool m_sucking = false;
    Time m_swallowDelay;
    Vec3 m_direction;

    GFX::Frame m_muzzleFrame;
    CollidableSphere m_muzzle;
    CollidableLine m_leftSide;
    CollidableLine m_rightSide;
    CollidableGroup m_shapes;

    GFX::RenderableSprite m_barrel;
    GFX::RenderableSpriteArray m_powerBar;
    std::array<Draught, 2> m_draughts;
    AnimSpriteSizePulse m_barrelPulse;
};
