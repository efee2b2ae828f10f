/*
 * Throws single beans across small tables and checks the velocity and position that a step of
 * physics leaves them with. Gravity joins the velocity before the bean moves or strikes anything,
 * so many throws are corrected by kFall to make the bean arrive at a round speed. Cases within a
 * test mostly share one loaded table, each throw placing the bean anew. The last test sets motion
 * aside and compares the search of ObstacleList with a plain walk through the table's objects.
 */
#include "Table/Physics/ShapeTest.h"
#include "Tests/Table/Fixtures/TableTest.h"

using namespace TableText;
using testing::Contains;

namespace
{
using Motion = TableTest;

constexpr float kSeconds = 0.015f;
/// What gravity adds to a bean's speed in a step.
constexpr float kFall = 610.0f * kSeconds;

Vec3 GetVelocity(const Ball& bean)
{
    return bean.GetDirection() * bean.GetSpeed();
}

TEST_F(Motion, GravityGoesByTheKindOfBean)
{
    Load("");
    for (const auto& [type, gravity] :
         {std::pair{BEANTYPE_RED, 610.0f}, {BEANTYPE_FLOATER, 300.0f}, {BEANTYPE_ROCKET, 0.0f}})
    {
        GetBean().SetBeanType(type);
        const Ball& bean = Throw(400.0f, 700.0f, {1.0f, 0.0f, 0.0f}, 200.0f);
        EXPECT_THAT(GetVelocity(bean), IsAt(200.0f, -gravity * kSeconds));
        // The move uses the speed that gravity has already changed, hence the square without a
        // half: a red bean gains 9.15 and drops about 0.137 in the same step.
        EXPECT_THAT(bean.GetLocalPosition(), IsAt(403.0f, 700.0f - gravity * kSeconds * kSeconds));
    }
}

TEST_F(Motion, ThrustIgnoresObjectsAndLastsUntilTheBeanIsClear)
{
    Load(Peg("GOLD", 400, 700));
    GetBean().SetPhysicsState(PhysicsObject::PHYSICSSTATE_THRUST);
    const Ball& bean = DropOn(0);
    EXPECT_THAT(GetVelocity(bean), IsAt(0.0f, -401.5f));
    EXPECT_EQ(bean.GetPhysicsState(), PhysicsObject::PHYSICSSTATE_FREE);
}

TEST_F(Motion, NoBeanIsFastEnoughToTunnelThroughABlock)
{
    Load(Block("INDESTRUCTIBLE", 400, 700));
    const Ball& bean = Throw(400.0f, 751.0f, kDownwards, 9000.0f);
    // At 9000 a step would cover 135 and end at 616, beyond the block at 700. The bean covers
    // 24.99 instead, which is a speed of 1666.
    EXPECT_NEAR(bean.GetLocalPosition().y(), 726.01f, 0.001f);
    Run();
    EXPECT_THAT(bean.GetLocalPosition(), IsAt(400.0f, 725.01f));
    EXPECT_THAT(GetVelocity(bean), IsAt(0.0f, 1666.0f * 0.75f));
}

TEST_F(Motion, RoundThingsThrowABeanRadiallyAndOnlyTheFirstInTheListIsHit)
{
    Load(Peg("GOLD", 376, 668) + Peg("GOLD", 410, 680));
    const Ball& bean = Throw(400.0f, 706.0f, kDownwards, 400.0f - kFall);
    // The bean reaches (400, 700), which is (24, 32) from the first peg: 40 away in the direction
    // (0.6, 0.8). Three quarters of 400 along that direction give (180, 240). The second peg is
    // nearer, about 22 away, but the order of the list decides.
    EXPECT_THAT(GetVelocity(bean), IsAt(180.0f, 240.0f));
    EXPECT_THAT(bean.GetLocalPosition(), IsAt(376.0f + 27.0f, 668.0f + 36.0f));
    EXPECT_EQ(GetPoints(), 175);
}

TEST_F(Motion, TheSpeedThatABounceLeaves)
{
    // Gold gives back three quarters of the speed, a zipper bean keeps nine tenths, and a bouncer
    // adds three tenths. The slow bean leaves at 100, where three quarters of 20 would be 15. The
    // suction hole only halves the speed without turning the bean, hence the minus sign.
    const struct
    {
        std::string object;
        const char* bean;
        float speedBefore;
        float speedAfter;
    } cases[] = {
        {Peg("GOLD", 400, 700), "RED", 400.0f, 300.0f},
        {Peg("GOLD", 400, 700), "BONUS_BEAN_ZIPPER", 400.0f, 360.0f},
        {Peg("GOLD", 400, 700), "RED", 20.0f, 100.0f},
        {Block("GOLD", 400, 700, "CURVED", 0), "RED", 400.0f, 300.0f},
        {Object("BOUNCER", At(400, 700)), "RED", 400.0f, 520.0f},
        {Object("SUCTIONHOLE", At(400, 700)), "RED", 100.0f, -50.0f},
    };
    for (const auto& test : cases)
    {
        Load(test.object, {test.bean});
        EXPECT_THAT(GetVelocity(DropOn(0, test.speedBefore - kFall)), IsAt(0.0f, test.speedAfter)) << test.object;
    }
}

TEST_F(Motion, WallsSendABeanBackInEvenFromBehind)
{
    // Starts at 115 and at 90 both end at 123, because the wall puts the bean on a fixed line
    // however deep it was.
    const struct
    {
        Vec2 from;
        Vec3 direction;
        Vec2 to;
    } cases[] = {
        {{115.0f, 400.0f}, {-1.0f, 0.0f, 0.0f}, {123.0f, 399.9f}},
        {{90.0f, 400.0f}, {-1.0f, 0.0f, 0.0f}, {123.0f, 399.9f}},
        {{715.0f, 400.0f}, {1.0f, 0.0f, 0.0f}, {682.0f, 399.9f}},
        {{30.0f, 900.0f}, {-1.0f, 0.0f, 0.0f}, {57.0f, 899.9f}},
        {{772.0f, 900.0f}, {1.0f, 0.0f, 0.0f}, {745.0f, 899.9f}},
        {{400.0f, 1125.0f}, kUpwards, {400.0f, 1095.0f}},
    };
    Load("");
    for (const auto& [from, direction, to] : cases)
    {
        const Ball& bean = Throw(from.x(), from.y(), direction, 200.0f);
        EXPECT_THAT(bean.GetLocalPosition(), IsAt(to.x(), to.y()));
        EXPECT_LT(Vec3::dotProduct(bean.GetDirection(), direction), -0.99f);
        EXPECT_THAT(TakeSounds(), Contains(SOUND_BOUNCE));
    }
}

TEST_F(Motion, TheEdgesOfTheFieldHoldABeanInSilence)
{
    Load("");
    const Ball& bean = Throw(400.0f, 1174.0f, kUpwards, 400.0f + kFall);
    // The step would end at 1180. The edge holds the bean at 1175 and returns a tenth of its
    // speed, while the side edge below returns all of it.
    EXPECT_THAT(bean.GetLocalPosition(), IsAt(400.0f, 1175.0f));
    EXPECT_THAT(GetVelocity(bean), IsAt(0.0f, -40.0f));

    Throw(774.0f, 400.0f, {1.0f, 0.0f, 0.0f}, 200.0f);
    EXPECT_THAT(bean.GetLocalPosition(), IsAt(775.0f, 399.9f));
    EXPECT_THAT(GetVelocity(bean), IsAt(-200.0f, -kFall));
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Motion, ABumperHalvesTheSpeedAndNudgesAVerticalBeanAside)
{
    Load("");
    EXPECT_THAT(GetVelocity(Throw(208.0f, 92.0f, kDownwards, 400.0f - kFall)), IsAt(20.0f, 200.0f));
}

TEST_F(Motion, TheCannonSucksInAConeBeforeItsMuzzle)
{
    // The pull weakens with distance, from 0.85 of its strength at 50 to 0.45 at 100. The offset
    // (80, 60) is 100 long, so its pull splits into 0.8 and 0.6.
    const struct
    {
        Vec2 fromMuzzle;
        bool autoCatch;
        Vec2 pull;
    } cases[] = {
        {{0.0f, 50.0f}, false, {0.0f, -3850.0f * 0.85f}},
        {{80.0f, 60.0f}, false, {-3850.0f * 0.45f * 0.8f, -3850.0f * 0.45f * 0.6f}},
        {{0.0f, 110.0f}, false, {0.0f, 0.0f}},
        {{200.0f, 20.0f}, false, {0.0f, 0.0f}},
        {{0.0f, 50.0f}, true, {0.0f, -4400.0f * 0.85f}},
    };
    Load("");
    for (const auto& [fromMuzzle, autoCatch, pull] : cases)
    {
        GetBean();
        if (autoCatch)
            m_table.DispensePowerup(PICKUPTYPE_AUTOCATCH, Vec3());
        m_table.GetCannon().SetSucking(true);
        const Ball& bean = Throw(400.0f + fromMuzzle.x(), 238.0f + fromMuzzle.y(), kUpwards, 0.0f);
        EXPECT_THAT(GetVelocity(bean), IsAt(pull.x() * kSeconds, pull.y() * kSeconds - kFall));
    }
}

TEST_F(Motion, ABeanBelowTheFieldIsLostAndTheNextIsLoaded)
{
    Load("");
    LoseBean();
    EXPECT_THAT(TakeSounds(), Contains(SOUND_BEAN_LOST));
    EXPECT_FALSE(TryLaunch()) << "while the next bean is on its way";
    Rest();
    EXPECT_EQ(m_table.GetNumBeansDownGates(), 1);
    EXPECT_EQ(m_hopper.GetNextBean()->GetBeanType(), BEANTYPE_GREEN);
    EXPECT_THAT(m_hopper.GetNextBean(), HasFlownTo(400.0f, 80.0f));
}

TEST_F(Motion, PassingOverFarObjectsNeverMissesAHit)
{
    std::string objects = Object("BOUNCER", At(500, 600)) + Cup("RED", 560, 640) + Peg("GOLD", 300, 640);
    for (int turn = 0; turn < 4; ++turn)
    {
        for (const auto& [type, y] : {std::pair{"STRAIGHT", 700}, {"DIAGONAL", 800}, {"CURVED", 900}})
            objects += Block("GOLD", 200 + 120 * turn, y, type, 90 * turn);
    }
    Load(objects);
    ObstacleList obstacles;
    obstacles.Build(m_table);

    Ball& bean = GetBean();
    // Both searches use this same test, so a difference can only come from which objects they
    // visit and in what order. It reads the bean's sphere afresh on each call.
    const auto touches = [&](const GameObject& object) { return Touches(*GetShapeOf(object), bean.GetSphere()); };
    for (float x = 100.0f; x < 700.0f; x += 7.0f)
    {
        for (float y = 500.0f; y < 1000.0f; y += 7.0f)
        {
            bean.SetLocalPosition(x, y, -1.0f);
            const auto& all = m_table.GetGameObjects();
            const auto* first = std::ranges::find_if(all, [&](const GameObject* object) { return touches(*object); });
            // The list is built once, which suffices because no step runs during the sweep.
            ASSERT_EQ(obstacles.FindFirst(bean.GetLocalPosition(), bean.GetRadius(), touches),
                      first == all.end() ? nullptr : *first);
        }
    }
}
} // namespace
