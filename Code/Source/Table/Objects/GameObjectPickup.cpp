/*
 * Runs a box through waiting, closed, opened and gone. The flags hold the stage: active but hidden
 * is waiting, active and visible is on the table, and inactive is gone until `Reset`. `Update`
 * first watches for the spawn condition and then counts down the box's life, while collisions open
 * it and then remove it.
 */
#include "Table/Objects/GameObjectPickup.h"

#include "Engine/Core/Random.h"
#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"
#include "Game/GameManager.h"

#include <array>
#include <utility>

namespace
{
constexpr float kRadius = 16.0f;
constexpr float kWobbleFrom = 0.75f;
constexpr float kWobbleTo = 1.1f;
constexpr Time kLifetime{10000};

constexpr int kBoxPicture = 0;
constexpr int kContentPicture = 1;

/// By `EPickupType`, from the first that a box can hold.
constexpr std::array kContentTextures{"PICKUP_EXTRABEAN1", "PICKUP_EXTRABEAN2", "PICKUP_EXTRABEAN3",
                                      "PICKUP_AUTOCATCH"};

EPickupType ChooseContent(EPickupType wanted)
{
    if (wanted >= PICKUPTYPE_EXTRABEAN1 && wanted <= PICKUPTYPE_AUTOCATCH)
        return wanted;
    // The upper bound is left out of the draw, hence the + 1.
    return static_cast<EPickupType>(Random().GetInt(PICKUPTYPE_EXTRABEAN1, PICKUPTYPE_EXTRABEAN3 + 1));
}
} // namespace

void GameObjectPickup::Initialise(const Vec3& position, EPickupType type)
{
    m_type = ChooseContent(type);
    SetLocalPosition(position);
    // The subtraction needs the four contents to be consecutive in `EPickupType`, in the order of
    // the textures.
    m_pictures.Initialise(GetFrame(), FindTextures({"PICKUP_BOX", kContentTextures[m_type - PICKUPTYPE_EXTRABEAN1]}));
    m_wobble.Initialise(m_pictures.GetSprite(), kWobbleFrom, kWobbleTo);
    m_sphere.Initialise(GetFrame(), kRadius);
    PhysicsObject::Initialise(&m_pictures, m_sphere);
    Reset();
}

void GameObjectPickup::Terminate()
{
    m_wobble.Stop();
    PhysicsObject::Terminate();
}

void GameObjectPickup::Reset()
{
    m_wobble.Stop();
    m_pictures.GetSpriteArray().SetTexture(kBoxPicture);
    m_brokenOpen = false;
    m_elapsed = Time();
    SetPhysicsProperty(PHYSICSPROPERTY_SOLID);
    SetActive(true);
    SetVisible(false);
}

void GameObjectPickup::Update(const GameContext& context)
{
    if (!IsActive())
        return;
    if (IsVisible())
        Linger(context.GetTimeDelta());
    else
        Wait(context.GetTimeDelta());
}

void GameObjectPickup::ProcessCollision(PhysicsObject& other, Time time)
{
    if (!IsVisible())
        return;
    // Runs before the stage changes, so `IsBrokenOpen` still tells the first touch from the
    // second.
    PhysicsObject::ProcessCollision(other, time);
    if (m_brokenOpen)
        Vanish();
    else
        BreakOpen();
}

bool GameObjectPickup::IsDue() const
{
    if (m_spawnCondition == PICKUPSPAWN_SCORE)
        return GameManager::GetInstance().GetCurrentTableScore().GetPoints() >= m_spawnValue;
    // The comparison holds for mixed signedness: a negative value is due at once, not turned into
    // a huge unsigned one.
    return m_spawnCondition == PICKUPSPAWN_TIME && std::cmp_greater_equal(m_elapsed.GetTime(), m_spawnValue);
}

void GameObjectPickup::Wait(Time delta)
{
    m_elapsed += delta;
    if (!IsDue())
        return;
    // Set once per appearance: a box opened after 7 seconds leaves its content 3 seconds to be
    // collected.
    m_life = kLifetime;
    SetVisible(true);
}

void GameObjectPickup::Linger(Time delta)
{
    if (!m_brokenOpen)
        m_wobble.KeepRunning();
    if (m_life.CountDown(delta))
        Vanish();
}

void GameObjectPickup::BreakOpen()
{
    m_brokenOpen = true;
    m_wobble.Stop();
    // Full size, whatever size the wobble had reached.
    m_pictures.GetSprite().SetScale(1.0f);
    m_pictures.GetSpriteArray().SetTexture(kContentPicture);
    SetPhysicsProperty(PHYSICSPROPERTY_PASSTHROUGH);
}

void GameObjectPickup::Vanish()
{
    m_wobble.Stop();
    SetVisible(false);
    SetActive(false);
}
