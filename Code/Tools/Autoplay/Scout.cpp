/*
 * Plays a shot ahead on the real table objects and returns the standing it would lead to. Foresee
 * launches the bean from a copy of m_start, steps it until a fate or the deadline, then puts the
 * table back for the next shot. Points, hits and beans are counted in m_standing, and the pieces
 * keep their own hit counts; an object that is damaged or removed is noted through GetHits in
 * m_dents. RepairTable restores only the objects noted there, so a change made without it would
 * leak into later forecasts.
 */
#include "Tools/Autoplay/Scout.h"

#include "App/Game.h"
#include "Play/CannonControls.h"
#include "Table/Objects/GameObjectBouncer.h"
#include "Table/Objects/GameObjectChangerWheel.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectCupHolder.h"
#include "Table/Objects/GameObjectPickup.h"
#include "Table/Objects/GameObjectRecipeMixer.h"
#include "Table/Physics/HitRules.h"
#include "Table/Physics/PieceRules.h"
#include "Table/Table.h"

#include <algorithm>

namespace
{
constexpr Time kLongestFlight(20000);
constexpr Time kAimingTime(800);
constexpr Time kSwapTime(1000);

/// Returns whether the barrel moved.
bool TurnTowards(GameObjectCannon& cannon, int aim)
{
    const float before = cannon.GetRotation();
    CannonControls::FollowPointer(cannon, static_cast<float>(aim));
    return cannon.GetRotation() != before;
}

/// The standing's entry for a cup or a mixer; null for one that it has no room for.
template <typename Kind, typename Entries>
auto* FindEntry(const Table& table, const Kind& object, Entries& entries)
{
    // An entry is found by the object's place among its kind, so the entries have to stand in the
    // table's order.
    int index = 0;
    for (const Kind& other : table.ObjectsOfKind<Kind>())
    {
        if (&other == &object)
            break;
        ++index;
    }
    return index < entries.GetSize() ? &entries[index] : nullptr;
}

} // namespace

Scout::Scout(Table& table, EGameMode mode)
    : m_table(table), m_mode(mode), m_startRotation(table.GetCannon().GetRotation())
{
    m_bean.Initialise(BEANTYPE_GREEN, Vec3());
    table.GetFrame().AttachFrame(m_bean.GetFrame());
    m_physics.SurveyTable();
}

Scout::Forecast Scout::Foresee(const Shot& shot)
{
    Launch(shot);
    // Launch has already set the time, so the limit covers the flight alone. It ends the search
    // for a bean that is trapped, which could otherwise loop for ever.
    const Time deadline = m_standing.time + kLongestFlight;
    std::optional<Fate> fate;
    while (!fate && m_standing.time < deadline)
    {
        if (shot.catchAim)
            FollowCatch(*shot.catchAim);
        fate = Step();
    }

    RepairTable();
    return {m_standing, fate.value_or(Fate::Stuck), m_bean.GetBeanType()};
}

void Scout::Launch(const Shot& shot)
{
    m_standing = m_start;
    m_standing.time += shot.swap ? kSwapTime + kAimingTime : kAimingTime;
    ++m_standing.beansUsed;
    m_combo.Reset();
    m_clearOfBarrel = false;
    m_cannonAtRest = false;

    // Place 0 is the bean on the cannon and 1 the next, so a swap needs two beans in the hopper;
    // the one passed over stays there.
    const int place = shot.swap ? 1 : 0;
    m_bean.SetBeanType(m_standing.hopper[place]);
    m_standing.hopper.Remove(place);

    GameObjectCannon& cannon = m_table.GetCannon();
    // Rotation and power come first, since the muzzle, direction and speed read below are asked of
    // the cannon as it then stands.
    cannon.SetRotation(GetRestingRotation(shot.aim));
    cannon.SetPower(shot.GetCharge(), false);
    m_bean.SetLocalPosition(cannon.GetMuzzlePos());
    m_bean.SetDirection(cannon.GetCannonDir());
    m_bean.SetSpeed(cannon.GetLaunchSpeed());
}

/// Its last bit depends on the side that the barrel comes from, and a few bounces make that bit count.
float Scout::GetRestingRotation(int aim)
{
    std::optional<float>& rotation = m_restingRotations[aim];
    if (!rotation)
    {
        GameObjectCannon& cannon = m_table.GetCannon();
        // Each aim is approached from the rotation that the cannon had at construction, not from
        // where the last forecast left it, so the order of forecasts does not change the result.
        cannon.SetRotation(m_startRotation);
        while (TurnTowards(cannon, aim))
        {}
        rotation = cannon.GetRotation();
    }
    return *rotation;
}

void Scout::FollowCatch(int aim)
{
    GameObjectCannon& cannon = m_table.GetCannon();
    const Vec3 position = m_bean.GetLocalPosition();
    m_clearOfBarrel = m_clearOfBarrel || Shot::IsClearOfBarrel(position, cannon.GetLocalPosition());
    if (!m_clearOfBarrel)
        return;

    m_cannonAtRest = m_cannonAtRest || !TurnTowards(cannon, aim);
    if (Shot::IsComingDown(position, m_bean.GetDirection()))
        cannon.SetSucking(true);
}

std::optional<Scout::Fate> Scout::Step()
{
    m_standing.time += Game::kStep;
    // A proposal only: the hit handlers may alter it, and the bean takes it on at the end of the
    // step if it is still in play.
    BeanMotion motion = m_physics.Advance(m_bean, Game::kStep.TimeInSecondsAsFloat());
    if (motion.position.y() < 0.0f)
    {
        ++m_standing.beansLost;
        return Fate::Lost;
    }

    if (const BeanHit hit = m_physics.Bounce(m_bean, motion); hit.object)
    {
        const EBeanType type = m_bean.GetBeanType();
        const bool missile = type == BEANTYPE_ROCKET || type == BEANTYPE_CATAPULTIC;
        const std::optional<Fate> fate = missile ? HitWithMissile(hit, motion) : Hit(hit, motion);
        // Asked before the fate, so a bean that is taken by the same hit that reaches the goal
        // counts as Won.
        if (HasWon())
            return Fate::Won;
        if (fate)
            return fate;
    }

    m_bean.SetLocalPosition(motion.position);
    m_bean.SetDirection(motion.direction);
    m_bean.SetSpeed(motion.speed);
    return std::nullopt;
}

bool Scout::HasWon() const
{
    return (m_mode == GAMEMODE_LETTERS && m_standing.lettersLeft == 0) ||
           (m_mode == GAMEMODE_DESTROYITEMS && m_standing.hitsLeft == 0);
}

void Scout::RepairTable()
{
    for (const Dent& dent : m_dents)
    {
        dent.object->SetActive(true);
        // HitPickup made it passable. One that was broken open before the flight stays so.
        if (const auto* pickup = dent.object->As<GameObjectPickup>(); pickup && !pickup->IsBrokenOpen())
            dent.object->SetPhysicsProperty(PhysicsObject::PHYSICSPROPERTY_SOLID);
    }
    m_dents.clear();
    m_table.GetCannon().SetSucking(false);
}

std::optional<Scout::Fate> Scout::Hit(const BeanHit& hit, BeanMotion& motion)
{
    PhysicsObject& object = *hit.object;
    motion.speed = GetSpeedAfterHit(m_bean, hit, motion.speed);
    if (object.IsVisible())
        CountCombo(object);

    // The bean has entered a part of the cannon that is not solid, and not on its way out: it is
    // caught, goes back to the hopper, and the count made in Launch is taken back.
    if (object.Is<GameObjectCannon>() && !object.IsSolid(hit.result.shapeA) && !IsLeavingMuzzle(m_bean, hit))
    {
        m_standing.Load(m_bean.GetBeanType());
        --m_standing.beansUsed;
        return Fate::Returned;
    }
    if (const auto* mixer = object.As<GameObjectRecipeMixer>())
        return HitMixer(*mixer);

    if (Breakable* piece = Breakable::From(object))
        HitPiece(*piece);
    else if (const auto* wheel = object.As<GameObjectChangerWheel>(); wheel && !IsBonusBean(m_bean.GetBeanType()))
        m_bean.SetBeanType(wheel->GetBeanOutColour());
    return Collect(object);
}

std::optional<Scout::Fate> Scout::HitWithMissile(const BeanHit& hit, BeanMotion& motion)
{
    PhysicsObject& object = *hit.object;
    if (m_bean.GetBeanType() == BEANTYPE_ROCKET)
    {
        if (Breakable* piece = AsMissileTarget(object))
            Smash(*piece);
        else if (&object == &m_table || object.Is<GameObjectBouncer>())
            return Fate::Taken;

        // Drops the bounce, so the rocket flies straight on. This must follow Smash: an object
        // that is gone lets it through, while one still active holds it at its place for this
        // step.
        motion = {object.IsActive() ? m_bean.GetLocalPosition() : motion.position, m_bean.GetDirection(),
                  m_bean.GetSpeed()};
        return Collect(object);
    }

    if (IsLeavingMuzzle(m_bean, hit) || object.Is<GameObjectChangerWheel>() || object.Is<GameObjectCupHolder>() ||
        object.Is<GameObjectCollectableLetter>() || (object.Is<GameObjectPickup>() && object.IsVisible()))
    {
        return Collect(object);
    }

    for (GameObject* other : m_table.GetGameObjects())
    {
        const float distanceSquared = Vec3::GetDistanceSquared(other->GetLocalPosition(), m_bean.GetLocalPosition());
        if (Breakable* piece = AsMissileTarget(*other); piece && distanceSquared < kBlastRadius * kBlastRadius)
            Smash(*piece);
    }
    return Fate::Taken;
}

/// Cups, letters and boxes are the same to every kind of bean.
std::optional<Scout::Fate> Scout::Collect(PhysicsObject& object)
{
    if (const auto* cup = object.As<GameObjectCupHolder>())
        return HitCup(*cup);
    if (!object.IsVisible())
        return std::nullopt;

    if (object.Is<GameObjectCollectableLetter>())
    {
        Remove(object);
        --m_standing.lettersLeft;
        m_standing.points += kLetterPoints;
    }
    else if (auto* pickup = object.As<GameObjectPickup>())
    {
        HitPickup(*pickup);
    }
    return std::nullopt;
}

std::optional<Scout::Fate> Scout::HitCup(const GameObjectCupHolder& cup)
{
    if (cup.GetState() != CUPHOLDERSTATE_COLLECTING)
        return std::nullopt;
    if (!cup.AcceptsBeanType(m_bean.GetBeanType()))
    {
        // The bean returns to the hopper but, unlike a caught one, still counts as used.
        m_standing.hopper.Append(m_bean.GetBeanType());
        return Fate::Returned;
    }

    // A cup that lacks 3 beans goes to 2 and still has to be filled; one that lacks 1 goes to 0
    // and lowers cupsToFill. A cup without an entry still takes the bean and pays its points.
    if (Standing::Cup* entry = FindEntry(m_table, cup, m_standing.cups); entry && --entry->beansMissing == 0)
        --m_standing.cupsToFill;
    m_standing.points += kCupPoints;
    return Fate::Taken;
}

std::optional<Scout::Fate> Scout::HitMixer(const GameObjectRecipeMixer& mixer)
{
    Standing::Mixer* entry = FindEntry(m_table, mixer, m_standing.mixers);
    if (!entry || std::ranges::count(entry->inputs, m_bean.GetBeanType()) == 0)
        return std::nullopt;

    // Replaces every matching input, so one bean serves a colour that is listed twice.
    std::ranges::replace(entry->inputs, m_bean.GetBeanType(), BEANTYPE_NONE);
    for (int i = 0; entry->IsSpent() && i < Standing::Mixer::kBeansGiven; ++i)
        m_standing.Load(entry->output);
    return Fate::Taken;
}

void Scout::HitPiece(Breakable& piece)
{
    m_standing.points += GetPieceRules(piece).GetStrike(piece).points;
    if (piece.GetHitsRemaining() == 0)
        return;

    --m_standing.hitsLeft;
    // The piece's own count is left alone during the flight, so the strikes are counted beside it:
    // a piece with 2 hits remaining goes at the second.
    if (++GetHits(piece) == piece.GetHitsRemaining())
        piece.SetActive(false);
}

void Scout::Smash(Breakable& piece)
{
    m_standing.points += GetPieceRules(piece).blastPoints;
    m_standing.hitsLeft -= piece.GetHitsRemaining();
    Remove(piece);
}

void Scout::HitPickup(GameObjectPickup& pickup)
{
    pickup.SetPhysicsProperty(PhysicsObject::PHYSICSPROPERTY_PASSTHROUGH);
    // The first hit opens a closed box and the second takes it away; one already open goes at the
    // first.
    if (++GetHits(pickup) > 1 || pickup.IsBrokenOpen())
        pickup.SetActive(false);
}

void Scout::CountCombo(const GameObject& object)
{
    if (const std::optional<Combo::Bonus> bonus = m_combo.CountHit(object, m_mode))
        m_standing.points += bonus->points;
}

void Scout::Remove(PhysicsObject& object)
{
    ++GetHits(object);
    object.SetActive(false);
}

/// Also notes the object for repair.
int& Scout::GetHits(PhysicsObject& object)
{
    // The reference points into the vector, so it holds only until another object is noted;
    // callers use it at once.
    const auto dent = std::ranges::find(m_dents, &object, &Dent::object);
    return dent != m_dents.end() ? dent->hits : m_dents.emplace_back(Dent{&object, 0}).hits;
}
