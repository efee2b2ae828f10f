/*
 * Switches a flipper between a resting line, a solid fan of lines and a raised line. `Initialise`
 * builds the lines once; after that `EnterState` is the single place that changes the state, the
 * picture and the collision shape together. `Update` ends a flip when its timer runs out.
 */
#include "Table/Objects/GameObjectFlipper.h"

#include "Engine/Core/Maths.h"
#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"

namespace
{
constexpr float kArmLength = 128.0f;
constexpr Time s_FlipTime{100};

/// By `GameObjectFlipper::EFlipperState`.
constexpr std::array s_fFlipperRestitutions{0.2f, 1.3f, 0.2f};
} // namespace

void GameObjectFlipper::Initialise(const Vec3& position, EFlipperType type, float restAngle, float upAngle)
{
    const bool left = type == FLIPPERTYPE_LEFT;
    const float side = left ? 1.0f : -1.0f;
    // Mirroring is a change of sign: angles of -30 and 30 degrees become 30 and -30 for a right
    // flipper.
    m_restRotation = side * Maths_DegreesToRadians(restAngle);
    m_upRotation = side * Maths_DegreesToRadians(upAngle);

    SetLocalPosition(position);
    m_picture.Initialise(GetFrame(), FindTexture(left ? "FLIPPER_L" : "FLIPPER_R"));
    m_picture.GetSprite().SetHorizontalJustification(left ? GFX::Sprite::HJUSTIFY_LEFT : GFX::Sprite::HJUSTIFY_RIGHT);
    InitialiseSweep({side * kArmLength, 0.0f, 0.0f});

    PhysicsObject::Initialise(&m_picture, m_arms.front());
    // `SetFlipperState` would do nothing here, since `m_state` already starts at rest.
    EnterState(FLIPPERSTATE_REST);
}

void GameObjectFlipper::InitialiseSweep(const Vec3& levelArm)
{
    m_sweep.Initialise(&GetFrame());
    m_sweep.DetectFirstCollisionOnly(true);

    float rotation = m_restRotation;
    for (CollidableLine& arm : m_arms)
    {
        Matrix44 turn;
        turn.SetRotationZAxis(-rotation);
        arm.Initialise(&GetFrame(), Vec3(), turn.Multiply3(levelArm));
        m_sweep.AddCollidable(arm);
        // For a left flipper from -30 to 30 degrees the step is 6, so the arms stand at -30, -24
        // and so on to 24.
        rotation += (m_upRotation - m_restRotation) / kNumArms;
    }
}

void GameObjectFlipper::Update(const GameContext& context)
{
    if (m_state == FLIPPERSTATE_FLIPPING && m_flipTimer.CountDown(context.GetTimeDelta()))
        EnterState(FLIPPERSTATE_UP);
}

float GameObjectFlipper::GetRestitutionFactor(const CollidableObject*) const
{
    return s_fFlipperRestitutions[m_state];
}

void GameObjectFlipper::SetFlipperState(EFlipperState state)
{
    // Asking again for a flip under way must not restart its timer.
    if (state != m_state)
        EnterState(state);
}

void GameObjectFlipper::EnterState(EFlipperState state)
{
    m_state = state;
    m_picture.GetSprite().SetRotationRadiansZ(state == FLIPPERSTATE_REST ? m_restRotation : m_upRotation);
    if (state == FLIPPERSTATE_FLIPPING)
    {
        m_flipTimer = s_FlipTime;
        SetCollidable(m_sweep);
    }
    else
    {
        SetCollidable(state == FLIPPERSTATE_REST ? m_arms.front() : m_arms.back());
    }
}
