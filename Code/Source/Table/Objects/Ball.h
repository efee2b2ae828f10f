/// A bean: the only body that moves on a table. The table moves it; the bean itself only spins and ages.
#pragma once

#include "Engine/Animation/AnimSpriteSizePulse.h"
#include "Engine/Collision/CollidableSphere.h"
#include "GFX/RenderableSpriteArray.h"
#include "Game/BeanType.h"
#include "Table/Objects/PhysicsObject.h"

class Ball final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_Ball";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise(EBeanType type, const Vec3& position);
    void Terminate() override;
    void Reset() override;
    void Update(const GameContext& context) override;

    /// A hit reverses the spin and strengthens it.
    void ProcessCollision(PhysicsObject& other, Time time) override;

    /// Changes the picture but not the size. A floater has no picture of its own and keeps the one shown.
    void SetBeanType(EBeanType type);
    EBeanType GetBeanType() const { return m_type; }

    const CollidableSphere& GetSphere() const { return m_sphere; }
    float GetRadius() const { return m_sphere.GetRadius(); }
    GFX::RenderableSpriteArray& GetPictures() { return m_pictures; }

    /// The missiles are drawn nose up, so their rotation is a quarter turn less than the one given.
    void SetRotation(float radians) override;
    float GetRotation() const override { return m_rotation; }
    void SetScale(float scale) override;
    void SetRotationSpeed(float radiansPerSecond);
    float GetRotationSpeed() const { return m_spin; }

    /// The bean pulses for its last two seconds and then vanishes. Zero lets it live until it is removed.
    void SetTimeToDie(Time time) { m_life = time; }
    /// Makes it inactive and stops its pulse, which would otherwise hold on to an animation slot.
    void LeavePlay();

    /// Whether the bean goes back into the hopper when it leaves play.
    void SetWillReactivate(bool reactivate) { m_willReactivate = reactivate; }
    bool WillReactivate() const { return m_willReactivate; }

    /// Whether it goes back at the far end of the hopper.
    void SetPushedToTop(bool pushed) { m_pushedToTop = pushed; }
    bool WasPushedToTop() const { return m_pushedToTop; }

    void SetTrailEffectHandle(int handle) { m_trailEffect = handle; }
    int GetTrailEffectHandle() const { return m_trailEffect; }
    void SetSwallowEffectHandle(int handle) { m_swallowEffect = handle; }
    int GetSwallowEffectHandle() const { return m_swallowEffect; }

private:
    static constexpr float kMaxSpin = 5.0f;

    bool IsMissile() const { return m_type == BEANTYPE_ROCKET || m_type == BEANTYPE_CATAPULTIC; }
    void TurnTo(float radians);
    void Spin(float seconds);
    void Age(Time delta);
    void StartPulse();
    void ClearTableMarks();

    GFX::RenderableSpriteArray m_pictures;
    CollidableSphere m_sphere;
    AnimSpriteSizePulse m_pulse;
    Time m_life;
    EBeanType m_type = BEANTYPE_NONE;
    float m_rotation = 0.0f;
    float m_spin = kMaxSpin;
    bool m_willReactivate = false;
    bool m_pushedToTop = false;
    int m_trailEffect = kNoHandle;
    int m_swallowEffect = kNoHandle;
};
