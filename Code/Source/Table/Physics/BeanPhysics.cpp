/*
 * Moves a bean by one step and bounces it off what it then touches. Advance adds up the forces,
 * limits the step and moves the bean's frame; Bounce tests that place against the table's objects,
 * then the walls and bumpers, and last the edges of the field. Collide picks the handler for a
 * shape, and a group calls it again for its members. The handlers change the BeanMotion and record
 * the contact on both parties, but leave the bean's frame, direction and speed to the caller.
 * Objects are found through the list that SurveyTable builds, so that comes first.
 */
#include "Table/Physics/BeanPhysics.h"

#include "Engine/Collision/CollidableArc.h"
#include "Engine/Collision/CollidableGroup.h"
#include "Engine/Collision/CollidableLine.h"
#include "Table/Objects/Ball.h"
#include "Table/Table.h"

#include <cmath>

namespace
{
constexpr Vec3 kFloaterGravity(0.0f, -300.0f, 0.0f);
constexpr float kThrust = 100.0f;

constexpr float kSuction = 3850.0f;
constexpr float kAutoCatchSuction = 4400.0f;
/// The cosine at the edge of the cone in which the cannon pulls.
constexpr float kSuctionConeEdge = 0.15f;
constexpr float kSuctionReach = 110.0f;

constexpr float kTunnellingMargin = 0.01f;
constexpr float kSeparation = 0.01f;
constexpr float kCeilingDamping = -0.1f;
/// Keeps a bean from bouncing on the top of a bumper for ever.
constexpr float kVerticalTolerance = 0.01f;
constexpr float kBumperNudge = 0.1f;

Vec3 GetGravity(EBeanType type)
{
    // A rocket has no gravity even while it is in the free state.
    if (type == BEANTYPE_ROCKET)
        return {};
    return type == BEANTYPE_FLOATER ? kFloaterGravity : g_vGravityDefault;
}

void RecordCollision(Ball& bean, PhysicsObject& object, const CollisionResult& result)
{
    object.SetLastCollision(result);
    bean.SetLastCollision(result);
}

/// A sphere or an arc sends a bean straight away from its centre, however the bean came in.
template <typename Round>
bool CollideWithRound(Ball& bean, PhysicsObject& object, const Round& shape, CollisionResult& result,
                      BeanMotion& motion)
{
    if (!shape.CheckCollision(bean.GetSphere(), &result))
        return false;

    // A shape that is not solid leaves the motion alone, but the touch is still recorded and
    // reported as a hit.
    if (object.IsSolid(&shape))
    {
        const Vec3 centre = shape.GetLocalPosition();
        const Vec3 outwards = (motion.position - centre).Normalised();
        motion.position = centre + outwards * (bean.GetRadius() + shape.GetRadius() + kSeparation);
        // The sign of the normal does not matter: where it lies along outwards, either way round,
        // the sum is three times outwards, which normalises to outwards. The speed stays as it
        // was.
        motion.direction = (outwards + result.normal * (2.0f * Vec3::dotProduct(result.normal, outwards))).Normalised();
    }
    RecordCollision(bean, object, result);
    return true;
}

/// Holds a bean that has slipped past the walls. Returns whether it had to.
bool KeepInField(float radius, BeanMotion& motion)
{
    Vec3 velocity = motion.GetVelocity();
    Vec3& position = motion.position;

    // With a radius of 12, x may run from 12 to 788. The foot of the field has no such limit, so a
    // bean can drop out there.
    const bool beyondLeft = position.x() < radius;
    const bool beyondRight = position.x() > BeanPhysics::kFieldWidth - radius;
    if (beyondLeft || beyondRight)
    {
        position.x() = beyondLeft ? radius + kSeparation : BeanPhysics::kFieldWidth - radius - kSeparation;
        motion.direction.x() = -motion.direction.x();
    }

    const bool beyondTop = position.y() > BeanPhysics::kFieldHeight - radius;
    if (beyondTop)
    {
        position.y() = BeanPhysics::kFieldHeight - radius - kSeparation;
        // A bean rising at 500 comes away falling at 50.
        velocity.y() *= kCeilingDamping;
        motion.SetVelocity(velocity);
    }
    return beyondLeft || beyondRight || beyondTop;
}
} // namespace

void BeanMotion::SetVelocity(const Vec3& velocity)
{
    speed = velocity.magnitude();
    // Dividing by a speed of zero would spoil the direction.
    if (speed > 0.0f)
        direction = velocity / speed;
}

void BeanPhysics::SurveyTable()
{
    m_obstacles.Build(m_table);
}

BeanMotion BeanPhysics::Advance(Ball& bean, float seconds) const
{
    BeanMotion motion{bean.GetLocalPosition(), bean.GetDirection(), bean.GetSpeed()};
    ApplyForces(bean, motion, seconds);
    // The speed itself is cut, so the slower value also reaches the caller. With a radius of 12
    // and a step of 0.02 seconds, a speed of 700 would cover 14 units, so it drops to 11.99 / 0.02
    // = 599.5.
    if (motion.speed * seconds > bean.GetRadius())
        motion.speed = (bean.GetRadius() - kTunnellingMargin) / seconds;

    motion.position += motion.GetVelocity() * seconds;
    bean.SetLocalPosition(motion.position);
    return motion;
}

void BeanPhysics::ApplyForces(const Ball& bean, BeanMotion& motion, float seconds) const
{
    // A captured bean gets no force, not even suction, though Advance still moves it by whatever
    // speed it has.
    if (bean.GetPhysicsState() == PhysicsObject::PHYSICSSTATE_CAPTURED)
        return;

    Vec3 velocity = motion.GetVelocity();
    // Thrust takes the place of gravity, while suction is added to either.
    if (bean.GetPhysicsState() == PhysicsObject::PHYSICSSTATE_THRUST)
        velocity += motion.direction * (kThrust * seconds);
    else
        velocity += GetGravity(bean.GetBeanType()) * seconds;

    if (m_table.GetCannon().IsSucking())
        velocity += GetSuction(motion.position, seconds);
    motion.SetVelocity(velocity);
}

/// The cannon pulls at a bean in a wide cone just in front of its muzzle, hardest along its aim.
Vec3 BeanPhysics::GetSuction(const Vec3& position, float seconds) const
{
    const GameObjectCannon& cannon = m_table.GetCannon();
    const Vec3 fromMuzzle = position - cannon.GetMuzzlePos();
    const Vec3 away = fromMuzzle.Normalised();
    const float alignment = Vec3::dotProduct(away, cannon.GetCannonDir());
    const float ahead = Vec3::dotProduct(fromMuzzle, cannon.GetCannonDir());
    // The reach is measured along the aim, not straight to the bean: at an alignment of 0.5, a
    // bean 200 units away is only 100 ahead and is still pulled.
    if (alignment <= kSuctionConeEdge || ahead <= 0.0f || ahead >= kSuctionReach)
        return {};

    const float strength = m_table.GetLauncherMode() == Table::LAUNCHERMODE_AUTOCATCH ? kAutoCatchSuction : kSuction;
    // The pull grows from nothing at the edge of the cone. Dead ahead in the normal mode it is
    // 3850 * 0.85 = 3272.5 units per second squared, over five times the default gravity.
    return -away * (strength * (alignment - kSuctionConeEdge) * seconds);
}

BeanHit BeanPhysics::Bounce(Ball& bean, BeanMotion& motion) const
{
    BeanHit hit;
    hit.object = CollideWithObjects(bean, hit.result, motion);
    if (!hit.object && CollideWithWalls(bean, hit.result, motion))
        hit.object = &m_table;
    // This runs even after another hit, since that bounce may have put the bean past an edge. The
    // table then replaces the object as the thing hit, while the result keeps the earlier contact.
    if (KeepInField(bean.GetRadius(), motion))
        hit.object = &m_table;
    return hit;
}

PhysicsObject* BeanPhysics::CollideWithObjects(Ball& bean, CollisionResult& result, BeanMotion& motion) const
{
    // Thrusting and captured beans pass the objects by, but are still tested against the walls and
    // bumpers.
    if (bean.GetPhysicsState() != PhysicsObject::PHYSICSSTATE_FREE)
        return nullptr;

    // The test bounces as it goes: an object for which it answers true has already changed the
    // motion and the result.
    return m_obstacles.FindFirst(bean.GetLocalPosition(), bean.GetRadius(), [&](PhysicsObject& object) {
        return Collide(bean, object, *object.GetCollidable(), result, motion);
    });
}

bool BeanPhysics::CollideWithWalls(Ball& bean, CollisionResult& result, BeanMotion& motion) const
{
    if (Collide(bean, m_table, m_table.GetWallGroup(), result, motion))
        return true;
    if (!Collide(bean, m_table, m_table.GetBumperGroup(), result, motion))
        return false;

    // A bean leaving straight up would come down on the same spot. The nudge goes to the right: a
    // direction x of 0 becomes 0.1, and -0.01 becomes 0.09.
    if (std::abs(motion.direction.x()) <= kVerticalTolerance)
        motion.direction.x() += kBumperNudge;
    return true;
}

bool BeanPhysics::Collide(Ball& bean, PhysicsObject& object, const CollidableObject& shape, CollisionResult& result,
                          BeanMotion& motion) const
{
    if (const auto* sphere = shape.As<CollidableSphere>())
        return CollideWithRound(bean, object, *sphere, result, motion);
    if (const auto* line = shape.As<CollidableLine>())
        return CollideWithLine(bean, object, *line, result, motion);
    if (const auto* group = shape.As<CollidableGroup>())
        return CollideWithGroup(bean, object, *group, result, motion);
    if (const auto* arc = shape.As<CollidableArc>())
        return CollideWithRound(bean, object, *arc, result, motion);
    // A shape of any other type counts as a miss.
    return false;
}

/// Each member that is hit bounces the motion that the ones before it left. The result names the first of them, and
/// averages the rest of what they found.
bool BeanPhysics::CollideWithGroup(Ball& bean, PhysicsObject& object, const CollidableGroup& group,
                                   CollisionResult& result, BeanMotion& motion) const
{
    if (group.TrivialReject(bean.GetSphere()))
        return false;

    CollisionResult sum;
    CollisionResult found;
    int hits = 0;
    for (const CollidableObject* member : group.GetCollidables())
    {
        // Each member is tested against the bean's sphere where Advance left it, so a bounce off
        // one wall does not hide a second wall touched in the same step.
        if (!Collide(bean, object, *member, found, motion))
            continue;

        if (hits++ == 0)
        {
            sum.shapeA = found.shapeA;
            sum.shapeB = found.shapeB;
        }
        sum.contact += found.contact;
        sum.normal += found.normal;
        if (group.DetectsFirstCollisionOnly())
            break;
    }
    if (hits == 0)
        return false;

    const auto count = static_cast<float>(hits);
    // The averaged normal need not be of unit length: (1, 0, 0) and (0, -1, 0) give (0.5, -0.5,
    // 0). The bean and the object keep the contact of the last member hit, as each handler
    // recorded its own.
    result = {sum.shapeA, sum.shapeB, sum.contact / count, sum.normal / count, -sum.normal / count};
    return true;
}

/// A line is a mirror.
bool BeanPhysics::CollideWithLine(Ball& bean, PhysicsObject& object, const CollidableLine& line,
                                  CollisionResult& result, BeanMotion& motion) const
{
    if (!line.CheckCollision(bean.GetSphere(), &result))
        return false;

    // A bean under thrust or captured has its touch recorded but flies on unchanged.
    if (object.IsSolid(&line) && bean.GetPhysicsState() == PhysicsObject::PHYSICSSTATE_FREE)
    {
        const Vec3 normal = GetLineNormal(bean, object, line, result.normal);
        // This needs a unit normal. A direction of (0.6, -0.8) on a floor with normal (0, 1) gives
        // a product of -0.8, and so becomes (0.6, 0.8).
        motion.direction -= normal * (2.0f * Vec3::dotProduct(motion.direction, normal));
        // The bean is set just clear of the line, on the side the normal points to, so that the
        // next step does not start in contact.
        motion.position = result.contact + normal * (bean.GetRadius() + kSeparation);
    }
    RecordCollision(bean, object, result);
    return true;
}

/// Some lines push one way only: the outer walls send a bean that has got beyond them back in, and the cannon's left
/// side always pushes away from the barrel.
Vec3 BeanPhysics::GetLineNormal(const Ball& bean, const PhysicsObject& object, const CollidableLine& line,
                                const Vec3& measured) const
{
    if (const auto* cannon = object.As<GameObjectCannon>())
    {
        const bool leftSide = cannon->GetCollidableType(&line) == GameObjectCannon::COLLIDABLETYPE_LEFT_BARREL;
        // With the cannon aimed straight up, (0, 1, 0), the product is (-1, 0, 0), which points
        // left.
        return leftSide ? Vec3::crossProduct(cannon->GetCannonDir(), Vec3(0.0f, 0.0f, -1.0f)) : measured;
    }

    const auto is = [&](TableWalls::EWall wall) { return &line == &m_table.GetWalls().GetLine(wall); };
    const Vec3 position = bean.GetLocalPosition();
    // These walls are vertical, so the x of the start holds for the whole line. A bean at 90 is
    // beyond the lower left wall at 98 and is sent right. Slants, lines of other objects and beans
    // on the inner side use the measured normal.
    if ((is(TableWalls::WALL_LOWER_LEFT) || is(TableWalls::WALL_UPPER_LEFT)) && position.x() <= line.GetStart().x())
        return {1.0f, 0.0f, 0.0f};
    if ((is(TableWalls::WALL_LOWER_RIGHT) || is(TableWalls::WALL_UPPER_RIGHT)) && position.x() >= line.GetStart().x())
        return {-1.0f, 0.0f, 0.0f};
    if (is(TableWalls::WALL_CEILING) && position.y() >= line.GetStart().y())
        return {0.0f, -1.0f, 0.0f};
    return measured;
}
