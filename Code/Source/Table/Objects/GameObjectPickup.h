/// A power-up box that appears for ten seconds. The first touch opens it and the second collects what is inside.
#pragma once

#include "Engine/Collision/CollidableSphere.h"
#include "GFX/RenderableSpriteArray.h"
#include "Table/Objects/PhysicsObject.h"
#include "Table/Objects/PickupType.h"
#include "Table/Objects/Wobble.h"

/// When a box appears. With any other value it never does.
enum EPickupSpawnConditions : int
{
    PICKUPSPAWN_SCORE, ///< Once the score is at least the value.
    PICKUPSPAWN_TIME,  ///< Once the value, in milliseconds, has passed.
};

class GameObjectPickup final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_Pickup";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// A box holds extra beans or the auto-catch; asked for anything else, it holds a random number of extra beans.
    void Initialise(const Vec3& position, EPickupType type);
    void Terminate() override;
    void Reset() override;
    void Update(const GameContext& context) override;
    void ProcessCollision(PhysicsObject& other, Time time) override;

    void SetSpawnCondition(EPickupSpawnConditions condition) { m_spawnCondition = condition; }
    void SetSpawnValue(int value) { m_spawnValue = value; }
    EPickupType GetPickupType() const { return m_type; }
    bool IsBrokenOpen() const { return m_brokenOpen; }

private:
    bool IsDue() const;
    void Wait(Time delta);
    void Linger(Time delta);
    void BreakOpen();
    void Vanish();

    EPickupType m_type = PICKUPTYPE_EXTRABEAN1;
    EPickupSpawnConditions m_spawnCondition = PICKUPSPAWN_SCORE;
    int m_spawnValue = 0;
    Time m_elapsed;
    Time m_life;
    bool m_brokenOpen = false;

    CollidableSphere m_sphere;
    GFX::RenderableSpriteArray m_pictures;
    Wobble m_wobble;
};
