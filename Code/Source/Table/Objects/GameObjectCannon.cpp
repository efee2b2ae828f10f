/*
 * Aims the barrel, turns power into launch speed, and runs the effects of sucking in and
 * swallowing a bean. The cannon's own frame is not turned: each change of aim passes through
 * UpdateRotation, which turns the sprites and works out the muzzle, the sides and the firing
 * direction anew. Power is shown and fired in the same steps, both taken from GetPowerFrame.
 * SwallowBean starts a delay that Update counts down and CanFire checks.
 */
#include "Table/Objects/GameObjectCannon.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Maths.h"
#include "Engine/Core/Random.h"
#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"

namespace
{
// The barrel, measured from its pivot while it points straight up.
constexpr float kBarrelBottom = -32.0f;
constexpr float kBarrelTop = 158.0f;
constexpr float kBarrelHalfWidth = 38.0f;
constexpr float kMuzzleRadius = 15.0f;
constexpr Vec2 kBarrelPicturePosition{0.0f, -73.0f};
constexpr Vec2 kPowerBarPosition{0.0f, -30.0f};
constexpr Vec2 kDraughtPosition{0.0f, 210.0f};

constexpr int kFullPowerFrame = 5;
constexpr int kNumDraughtPictures = 4;
constexpr float kDraughtPicturesPerSecond = 20.0f;
constexpr Colour kAutoSuckColour{240, 255, 0, 255};

constexpr Time kSwallowTime{300};
constexpr float kSwallowScale = 1.15f;

/// Any power at all lights the first step.
int GetPowerFrame(float power)
{
    if (power <= 0.0f)
        return 0;
    // Each sixth of the power is a step: 0.5 gives 3, and everything from about 0.84 gives the
    // full 5. Below a sixth, the lower limit lifts the result to 1.
    return static_cast<int>(Maths_Clamp((kFullPowerFrame + 1) * power, 1.0f, kFullPowerFrame));
}
} // namespace

void GameObjectCannon::Draught::Initialise(GFX::Frame& frame, std::string_view texturePrefix,
                                           GFX::Sprite::HorizontalJustification side)
{
    pictures.Initialise(frame, FindTextureRun(texturePrefix, 1, kNumDraughtPictures));
    pictures.GetSprite().SetHorizontalJustification(side);
    pictures.GetSprite().SetPosition(kDraughtPosition);

    AnimSpriteArray::AnimSpriteArraySettings settings;
    settings.mode = CYCLEMODE_LOOP;
    settings.loopCount = kLoopForever;
    settings.framesPerSecond = kDraughtPicturesPerSecond;
    settings.sprite = &pictures;
    animation.Initialise(settings);
}

void GameObjectCannon::Initialise(const Vec3& position, float defaultRotation, float rotationRange, float minSpeed,
                                  float maxSpeed)
{
    // The position comes before SetRotation, which derives the muzzle's place from it. The
    // pictures and shapes come before it too, as it turns them.
    SetLocalPosition(position);
    m_defaultRotation = defaultRotation;
    m_rotationRange = rotationRange;
    m_minSpeed = minSpeed;
    m_maxSpeed = maxSpeed;
    m_swallowDelay = Time();

    InitialisePictures();
    InitialiseShapes();
    SetRotation(defaultRotation);
    SetPower(0.0f, false);
    SetSucking(false);
    PhysicsObject::Initialise(&m_barrel, m_shapes);
    SetRestitutionFactor(1.0f);
}

void GameObjectCannon::InitialisePictures()
{
    m_barrel.Initialise(GetFrame(), FindTexture("CANNON_TEX"), kBarrelPicturePosition);
    m_barrel.GetSprite().SetVerticalJustification(GFX::Sprite::VJUSTIFY_BOTTOM);

    m_powerBar.Initialise(GetFrame(), FindTextureRun("CANNON_POWERBAR_", 0, kFullPowerFrame));
    m_powerBar.GetSprite().SetPosition(kPowerBarPosition);

    m_draughts[0].Initialise(GetFrame(), "CANNON_SUCK_", GFX::Sprite::HJUSTIFY_RIGHT);
    m_draughts[1].Initialise(GetFrame(), "CANNON_INVSUCK_", GFX::Sprite::HJUSTIFY_LEFT);
}

void GameObjectCannon::InitialiseShapes()
{
    if (GFX::Frame* tableFrame = GetFrame().GetParent())
        tableFrame->AttachFrame(m_muzzleFrame);
    m_muzzle.Initialise(m_muzzleFrame, kMuzzleRadius);
    m_shapes.Initialise(&GetFrame());
    // The sides have no end points yet; they get them from UpdateRotation, when Initialise sets
    // the rotation.
    m_shapes.AddCollidable(m_muzzle);
    m_shapes.AddCollidable(m_leftSide);
    m_shapes.AddCollidable(m_rightSide);
}

void GameObjectCannon::Terminate()
{
    // Ends the draught's animations while their handles are still at hand.
    SetSucking(false);
    m_barrelPulse.Terminate();
    m_muzzleFrame.DetachAll();
    PhysicsObject::Terminate();
}

void GameObjectCannon::Reset()
{
    SetRotation(0.0f);
    SetSucking(false);
    SetPower(0.0f, false);
    m_chargeSound.Forget();
    PhysicsObject::Reset();
}

void GameObjectCannon::Update(const GameContext& context)
{
    // CanFire compares the delay with zero, so firing is possible again only when this countdown
    // has run out.
    m_swallowDelay.CountDown(context.GetTimeDelta());
}

void GameObjectCannon::Render(GFX::Renderer& renderer)
{
    if (!IsShown())
        return;
    if (m_sucking)
        for (const Draught& draught : m_draughts)
            draught.pictures.Render(renderer);
    m_barrel.Render(renderer);
    m_powerBar.Render(renderer);
}

PhysicsObject::EPhysicsProperty GameObjectCannon::GetPhysicsProperty(const CollidableObject* shape) const
{
    // Shapes are told apart by address, so the argument must point to this cannon's own member.
    // Anything else, null included, counts as solid.
    return shape == &m_muzzle ? PHYSICSPROPERTY_PASSTHROUGH : PHYSICSPROPERTY_SOLID;
}

GameObjectCannon::ECollidableType GameObjectCannon::GetCollidableType(const CollidableObject* shape) const
{
    if (shape == &m_leftSide)
        return COLLIDABLETYPE_LEFT_BARREL;
    if (shape == &m_rightSide)
        return COLLIDABLETYPE_RIGHT_BARREL;
    return shape == &m_muzzle ? COLLIDABLETYPE_MUZZLE : COLLIDABLETYPE_OTHER;
}

float GameObjectCannon::Rotate(float delta)
{
    // The limits lie around the default rotation: with a default of 0.5 and a range of 1, the
    // barrel turns between -0.5 and 1.5. If SetRotation has left it outside, the next call brings
    // it back in.
    SetRotation(
        Maths_Clamp(m_rotation + delta, m_defaultRotation - m_rotationRange, m_defaultRotation + m_rotationRange));
    return m_rotation;
}

void GameObjectCannon::SetRotation(float radians)
{
    m_rotation = radians;
    UpdateRotation();
}

/// Turns the pictures and the shapes to the aim.
void GameObjectCannon::UpdateRotation()
{
    m_barrel.GetSprite().SetRotationRadiansZ(m_rotation);
    for (Draught& draught : m_draughts)
        draught.pictures.GetSprite().SetRotationRadiansZ(m_rotation);

    Matrix44 rotation;
    // The sprites take the angle as it is and the matrix takes it negated. Changing just one of
    // the signs would part the shapes from the picture.
    rotation.SetRotationZAxis(-m_rotation);
    const auto turned = [&rotation](float x, float y) { return rotation.Multiply3({x, y, 0.0f}); };

    m_direction = turned(0.0f, 1.0f);
    // The muzzle hangs on the table's frame and so needs the cannon's position added, while the
    // sides are given relative to the cannon's frame. A quarter turn to the left puts the muzzle
    // 158 to the left of the pivot.
    m_muzzleFrame.SetLocalPosition(GetLocalPosition() + turned(0.0f, kBarrelTop));
    m_leftSide.Initialise(&GetFrame(), turned(-kBarrelHalfWidth, kBarrelBottom), turned(-kBarrelHalfWidth, kBarrelTop));
    m_rightSide.Initialise(&GetFrame(), turned(kBarrelHalfWidth, kBarrelBottom), turned(kBarrelHalfWidth, kBarrelTop));
}

float GameObjectCannon::GetBeanRotation() const
{
    // A bean's angle is a quarter turn ahead of the barrel's: with the barrel straight up, it is
    // half of pi.
    return m_rotation + kPi / 2.0f;
}

void GameObjectCannon::SetPower(float power, bool playSound)
{
    m_power = power;
    m_powerBar.GetSpriteArray().SetTexture(GetPowerFrame(power));
    // The charging sound is not started at full power, where there is nothing left to charge.
    if (playSound && power < 1.0f)
        m_chargeSound.Play(SOUND_CANNON_CHARGE);
}

float GameObjectCannon::GetLaunchSpeed() const
{
    // Power 0.5 shows step 3 of 5, so speeds from 10 to 20 give 16. No power gives the lowest
    // speed, not zero.
    return Maths_Lerp(m_minSpeed, m_maxSpeed, static_cast<float>(GetPowerFrame(m_power)) / kFullPowerFrame);
}

float GameObjectCannon::GetRandomLaunchSpeed() const
{
    // Ignores the current power and draws from the whole range of speeds.
    return Random().GetFloat(m_minSpeed, m_maxSpeed);
}

void GameObjectCannon::SetSucking(bool sucking)
{
    // Repeated calls with the same value must not restart the animations, or the draught would
    // stick at its first pictures.
    if (sucking == m_sucking)
        return;
    m_sucking = sucking;

    AnimationSystem& animations = AnimationSystem::GetInstance();
    for (Draught& draught : m_draughts)
    {
        animations.StopAnim(draught.handle);
        draught.handle = sucking ? animations.StartAnim(draught.animation) : kNoHandle;
    }
}

void GameObjectCannon::SetSuckColourForAutoSuck(bool automatic)
{
    for (Draught& draught : m_draughts)
        draught.pictures.GetSprite().SetColour(automatic ? kAutoSuckColour : COLOUR_WHITE);
}

void GameObjectCannon::SwallowBean()
{
    // A pulse from an earlier swallow may still be running on the barrel, so it is ended before
    // its settings are replaced.
    m_barrelPulse.Terminate();
    m_barrelPulse.Initialise({{CYCLEMODE_ONCE, 0, kSwallowTime}, 1.0f, kSwallowScale, &m_barrel, PULSESTYLE_SINE});
    AnimationSystem::GetInstance().StartAnim(m_barrelPulse);

    SetPower(0.0f, false);
    // Lasts as long as the pulse, so the barrel has settled before the next shot.
    m_swallowDelay = kSwallowTime;
}
