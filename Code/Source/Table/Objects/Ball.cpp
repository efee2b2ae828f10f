/*
 * Turns and ages a bean between the moves that the table makes. Each hit feeds the spin, which
 * `Update` then applies to the picture and lets decay. A bean with a life set counts it down,
 * pulses near the end, and is hidden and taken out of play when it runs out.
 */
#include "Table/Objects/Ball.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Maths.h"
#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"

#include <algorithm>
#include <array>

namespace
{
constexpr float kRadius = 25.0f;
constexpr float kSmallRadius = 20.0f;

constexpr float kSpinDecayPerSecond = 1.75f;
constexpr float kSpinPerHit = 2.0f;
constexpr float kSpinRebound = -1.5f;

constexpr Time kDyingTime{2000};
constexpr Time kPulseTime{500};
constexpr float kPulseScale = 0.5f;
} // namespace

void Ball::Initialise(EBeanType type, const Vec3& position)
{
    m_pulse.Terminate();
    m_sphere.Initialise(GetFrame(), type == BEANTYPE_BAD_SMALL ? kSmallRadius : kRadius);

    // Filled in the order of the bean types, so that `SetBeanType` can use the type itself as the
    // picture's index.
    std::array<const GFX::Texture*, kNumBeanTypes> textures{};
    std::ranges::transform(s_pBeanColourTextureID_TextStrings, textures.begin(), FindTexture);
    m_pictures.Initialise(GetFrame(), textures);
    SetBeanType(type);

    PhysicsObject::Initialise(&m_pictures, m_sphere);
    SetLocalPosition(position);
    ClearTableMarks();
}

void Ball::Terminate()
{
    m_pulse.Terminate();
    PhysicsObject::Terminate();
}

void Ball::Reset()
{
    // The pulse works on the scale of these same pictures, so it has to stop before the scale goes
    // back to 1.
    m_pulse.Terminate();
    SetScale(1.0f);
    TurnTo(0.0f);
    m_spin = 0.0f;
    ClearTableMarks();
    PhysicsObject::Reset();
}

void Ball::Update(const GameContext& context)
{
    if (!IsMissile())
        Spin(context.GetTimeDeltaSeconds());
    if (m_life != Time())
        Age(context.GetTimeDelta());
}

void Ball::ProcessCollision(PhysicsObject& other, Time time)
{
    // A bean without spin leaves with (0 + 2) * -1.5 = -3 radians per second. One spinning at 2
    // would get -6, which the setter clamps to -5.
    SetRotationSpeed((m_spin + (m_spin < 0.0f ? -kSpinPerHit : kSpinPerHit)) * kSpinRebound);
    PhysicsObject::ProcessCollision(other, time);
}

void Ball::SetBeanType(EBeanType type)
{
    m_type = type;
    if (type != BEANTYPE_FLOATER)
        m_pictures.GetSpriteArray().SetTexture(type);
}

void Ball::SetRotation(float radians)
{
    TurnTo(IsMissile() ? radians - kPi / 2.0f : radians);
}

void Ball::SetScale(float scale)
{
    m_pictures.GetSprite().SetScale(scale);
}

void Ball::SetRotationSpeed(float radiansPerSecond)
{
    m_spin = Maths_Clamp(radiansPerSecond, -kMaxSpin, kMaxSpin);
}

void Ball::LeavePlay()
{
    SetActive(false);
    m_pulse.Terminate();
}

void Ball::TurnTo(float radians)
{
    m_rotation = radians;
    m_pictures.GetSprite().SetRotationRadiansZ(radians);
}

void Ball::Spin(float seconds)
{
    TurnTo(m_rotation + m_spin * seconds);
    const float decay = kSpinDecayPerSecond * seconds;
    // Stopping at zero keeps a long frame from reversing the spin. From the full 5, a bean comes
    // to rest in about 2.9 seconds.
    m_spin = m_spin > 0.0f ? std::max(m_spin - decay, 0.0f) : std::min(m_spin + decay, 0.0f);
}

void Ball::Age(Time delta)
{
    if (m_life.CountDown(delta))
    {
        SetVisible(false);
        LeavePlay();
    }
    else if (m_life < kDyingTime && !m_pulse.IsActive())
    {
        // Reached only while no pulse is active, so the pulse isn't restarted on each frame.
        StartPulse();
    }
}

void Ball::StartPulse()
{
    m_pulse.Initialise({{CYCLEMODE_LOOP, kLoopForever, kPulseTime}, 1.0f, kPulseScale, &m_pictures, PULSESTYLE_SINE});
    AnimationSystem::GetInstance().StartAnim(m_pulse);
}

void Ball::ClearTableMarks()
{
    m_willReactivate = false;
    m_pushedToTop = false;
    m_trailEffect = kNoHandle;
    m_swallowEffect = kNoHandle;
}
