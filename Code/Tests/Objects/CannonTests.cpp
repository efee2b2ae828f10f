/*
 * Checks the cannon's geometry, turning, launch speed and the pause after it swallows a bean. The
 * fixture's cannon stands at (400, 80) with a default rotation of 0.25, a range of 0.5 to either
 * side and speeds from 500 to 1000. Angles are in radians; zero points straight up and positive
 * turns to the left.
 */
#include "Engine/Core/Maths.h"
#include "Table/Objects/GameObjectCannon.h"
#include "Tests/Support/ObjectTest.h"

namespace
{
class CannonTest : public ObjectTest
{
protected:
    CannonTest() { m_cannon.Initialise({400.0f, 80.0f, -1.0f}, 0.25f, 0.5f, 500.0f, 1000.0f); }

    const CollidableObject& GetShape(int index) const
    {
        return m_cannon.GetCollidable()->As<CollidableGroup>()->GetCollidableObject(index);
    }

    GameObjectCannon m_cannon;
};
} // namespace

TEST_F(CannonTest, MuzzleAndBarrelTurnTogether)
{
    // Far outside the fixture's range, which limits Rotate but not SetRotation.
    m_cannon.SetRotation(kPi / 2.0f);
    EXPECT_THAT(m_cannon.GetCannonDir(), IsAt(-1, 0));
    EXPECT_THAT(m_cannon.GetMuzzlePos(), IsAt(400 - 158, 80));
    EXPECT_EQ(m_cannon.GetPhysicsProperty(&GetShape(0)), PhysicsObject::PHYSICSPROPERTY_PASSTHROUGH);

    const CollidableLine& left = *GetShape(1).As<CollidableLine>();
    EXPECT_EQ(m_cannon.GetCollidableType(&left), GameObjectCannon::COLLIDABLETYPE_LEFT_BARREL);
    EXPECT_EQ(m_cannon.GetPhysicsProperty(&left), PhysicsObject::PHYSICSPROPERTY_SOLID);
    // Relative to the cannon. Upright, this line runs from (-38, -32) to (-38, 158), and a quarter
    // turn takes (x, y) to (-y, x).
    EXPECT_THAT(left.GetStart(), IsAt(32, -38));
    EXPECT_THAT(left.GetEnd(), IsAt(-158, -38));
}

TEST_F(CannonTest, TurnsWithinItsRangeAndResetsToStraightUp)
{
    EXPECT_FLOAT_EQ(m_cannon.Rotate(2.0f), 0.75f);
    EXPECT_FLOAT_EQ(m_cannon.Rotate(-2.0f), -0.25f);
    m_cannon.Reset();
    // Reset goes to zero, not to the default of 0.25: the muzzle is 158 straight above the pivot.
    EXPECT_THAT(m_cannon.GetMuzzlePos(), IsAt(400, 238));
}

TEST_F(CannonTest, LaunchSpeedGoesByTheStepsOfThePowerBar)
{
    // The values fit six steps of the bar, rounded down and held between 1 and 5 for any charge
    // above zero: 0.34 * 6 = 2.04 gives 500 + 2 * 100 = 700.
    for (const auto& [power, speed] : {std::pair{0.0f, 500.0f},
                                       {0.01f, 600.0f},
                                       {0.33f, 600.0f},
                                       {0.34f, 700.0f},
                                       {0.83f, 900.0f},
                                       {0.84f, 1000.0f},
                                       {1.0f, 1000.0f}})
    {
        m_cannon.SetPower(power, false);
        EXPECT_FLOAT_EQ(m_cannon.GetLaunchSpeed(), speed) << "at power " << power;
    }
}

TEST_F(CannonTest, ASwallowDropsTheChargeAndBlocksFiringFor300Ms)
{
    m_cannon.SetPower(0.7f, true);
    m_cannon.SwallowBean();
    EXPECT_EQ(m_cannon.GetPower(), 0.0f);
    EXPECT_EQ(StepUntil(m_cannon, [&] { return m_cannon.CanFire(); }), StepsIn(300));
    EXPECT_EQ(GetSprite(m_cannon).GetHorizontalScale(), 1.0f);
}
