/// Foresees a shot, thousands of times faster than it can be played: the game's own physics, and a digest of its rules.
#pragma once

#include "Game/GameEnums.h"
#include "Table/Objects/Ball.h"
#include "Table/Physics/BeanPhysics.h"
#include "Table/Physics/Combo.h"
#include "Tools/Autoplay/Shot.h"
#include "Tools/Autoplay/Standing.h"

#include <vector>

class Breakable;
class GameObjectCupHolder;
class GameObjectPickup;
class GameObjectRecipeMixer;

/// A scout moves the table's cannon and pieces about, so it belongs in a copy of the process. It knows nothing of what
/// appears during a flight, nor of bonuses; a player that looks again after each shot can live with that.
class Scout
{
public:
    enum class Fate
    {
        Lost,
        Taken,
        Returned,
        /// Still in play when the scout stopped looking.
        Stuck,
        /// Still in play when it reached the goal of a timed mode.
        Won,
    };

    struct Forecast
    {
        Standing standing;
        Fate fate = Fate::Stuck;
        /// As it left play.
        EBeanType bean = BEANTYPE_NONE;
    };

    Scout(Table& table, EGameMode mode);

    Forecast Foresee(const Shot& shot);

private:
    /// Of an object that the current flight has changed.
    struct Dent
    {
        PhysicsObject* object;
        int hits;
    };

    void Launch(const Shot& shot);
    float GetRestingRotation(int aim);
    void FollowCatch(int aim);
    std::optional<Fate> Step();
    bool HasWon() const;
    void RepairTable();

    std::optional<Fate> Hit(const BeanHit& hit, BeanMotion& motion);
    std::optional<Fate> HitWithMissile(const BeanHit& hit, BeanMotion& motion);
    std::optional<Fate> Collect(PhysicsObject& object);
    std::optional<Fate> HitCup(const GameObjectCupHolder& cup);
    std::optional<Fate> HitMixer(const GameObjectRecipeMixer& mixer);
    void HitPiece(Breakable& piece);
    void Smash(Breakable& piece);
    void HitPickup(GameObjectPickup& pickup);
    void CountCombo(const GameObject& object);
    void Remove(PhysicsObject& object);
    int& GetHits(PhysicsObject& object);

    Table& m_table;
    EGameMode m_mode;
    BeanPhysics m_physics{m_table};
    Ball m_bean;
    const Standing m_start = Standing::Of(m_table);
    const float m_startRotation;
    /// By aim, once worked out.
    std::array<std::optional<float>, Shot::kNumAims> m_restingRotations;

    // The current flight.
    Standing m_standing;
    Combo m_combo;
    std::vector<Dent> m_dents;
    bool m_clearOfBarrel = false;
    bool m_cannonAtRest = false;
};
