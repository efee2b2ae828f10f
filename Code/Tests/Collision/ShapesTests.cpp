/*
 * Moves a spherical probe against spheres, lines, rings, arcs and a group, and checks the hits,
 * contacts and normals. Each shape sits on a frame at (100, 200), while the offsets given to
 * Touches are relative to that frame. Touches refills m_result, so the expectations after it speak
 * of the latest call.
 */
#include "Engine/Collision/CollidableArc.h"
#include "Engine/Collision/CollidableGroup.h"
#include "Engine/Collision/CollidableLine.h"
#include "Engine/Collision/CollidableRing.h"

#include <gmock/gmock.h>

namespace
{
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x() << ", " << arg.y() << ")";
    // The limit is on the squared distance, so points match when less than 0.01 apart.
    return Vec3::GetDistanceSquared(arg, Vec3(x, y, 0.0f)) < 1e-4f;
}

class Shapes : public testing::Test
{
protected:
    Shapes()
    {
        m_frame.SetLocalPosition(100.0f, 200.0f, 0.0f);
        m_probe.Initialise(m_probeFrame, 25.0f);
    }

    /// Tests a shape on the fixture's frame against a sphere of radius 25 at that offset from the frame.
    template <typename Shape>
    bool Touches(const Shape& shape, float x, float y)
    {
        m_probe.SetLocalPosition(m_frame.GetLocalPosition() + Vec3(x, y, 0.0f));
        m_result.Clear();
        const bool touches = shape.CheckCollision(m_probe, &m_result);
        // Asking without a result must give the same answer, and a miss must leave the cleared
        // result empty.
        EXPECT_EQ(shape.CheckCollision(m_probe), touches);
        EXPECT_EQ(m_result.shapeB, touches ? &m_probe : nullptr);
        return touches;
    }

    GFX::Frame m_frame;
    GFX::Frame m_probeFrame;
    CollidableSphere m_probe;
    CollisionResult m_result;
};

TEST_F(Shapes, SpheresTouchOnlyWhenTheyOverlap)
{
    CollidableSphere sphere;
    sphere.Initialise(m_frame, 20.0f);

    // 20 + 25 = 45, so spheres that just meet do not touch. The next offset is 40 long, which
    // makes the normal (24/40, 32/40). The contact lies 25.01 along it: 100 + 0.6 × 25.01 =
    // 115.006.
    EXPECT_FALSE(Touches(sphere, 45.0f, 0.0f));
    ASSERT_TRUE(Touches(sphere, 24.0f, 32.0f));
    EXPECT_EQ(m_result.shapeA, &sphere);
    EXPECT_THAT(m_result.normal, IsAt(0.6f, 0.8f));
    EXPECT_THAT(m_result.reversedNormal, IsAt(-0.6f, -0.8f));
    EXPECT_THAT(m_result.contact, IsAt(115.006f, 220.008f));
}

TEST_F(Shapes, LineIsHitAtItsNearestPoint)
{
    CollidableLine line;
    line.Initialise(&m_frame, Vec3(-50.0f, 0.0f, 0.0f), Vec3(50.0f, 0.0f, 0.0f));

    // The distance runs along the line from its start: from -50 to 10 is 60.
    ASSERT_TRUE(Touches(line, 10.0f, -20.0f));
    EXPECT_THAT(m_result.contact, IsAt(110.0f, 200.0f));
    EXPECT_THAT(m_result.normal, IsAt(0.0f, -1.0f));
    EXPECT_NEAR(m_result.distance, 60.0f, 1e-3f);

    // The nearest point is the end at (50, 0), and the probe is (6, 8) from it, 10 away.
    ASSERT_TRUE(Touches(line, 56.0f, 8.0f)) << "beyond the end, but well over it";
    EXPECT_THAT(m_result.contact, IsAt(150.0f, 200.0f));
    EXPECT_THAT(m_result.normal, IsAt(0.6f, 0.8f));

    EXPECT_FALSE(Touches(line, 0.0f, 25.0f)) << "grazing";
    EXPECT_FALSE(Touches(line, 74.5f, 0.0f)) << "over the last hundredth only";
}

TEST_F(Shapes, RingPushesInwardsAndClampsPoints)
{
    CollidableRing ring;
    // The scale makes the ring 200 wide and 100 high from its centre. Offsets are divided by the
    // scale but the probe's radius is not: 150 becomes 75, and 75 + 25 only grazes 100, while 160
    // becomes 80 and overlaps by 5.
    ring.Initialise(m_frame, Vec3(2.0f, 1.0f, 1.0f), 100.0f);

    EXPECT_FALSE(Touches(ring, 150.0f, 0.0f));
    EXPECT_FALSE(Touches(ring, 0.0f, 125.0f));
    EXPECT_TRUE(Touches(ring, 0.0f, 100.0f));
    ASSERT_TRUE(Touches(ring, 160.0f, 0.0f));
    EXPECT_THAT(m_result.contact, IsAt(300.0f, 200.0f));
    EXPECT_THAT(m_result.normal, IsAt(-1.0f, 0.0f));

    EXPECT_THAT(ring.ClampVector(Vec3(290.0f, 210.0f, 0.0f)), IsAt(290.0f, 210.0f));
    // The offset (240, 160) unscales to (120, 160), which is 200 long. Cut to 100 it is (60, 80),
    // and scaled again (120, 80).
    EXPECT_THAT(ring.ClampVector(Vec3(340.0f, 360.0f, 0.0f)), IsAt(220.0f, 280.0f));
}

TEST_F(Shapes, ArcBodyIsHitFromEitherSide)
{
    CollidableArc arc;
    arc.Initialise(m_frame, 50.0f, 0.0f, 90.0f);

    // 60 from the centre, so outside the arc's 50, and the normal points outwards; at 40 it turns
    // inwards. The contact is expected relative to the frame, unlike the line's.
    ASSERT_TRUE(Touches(arc, 36.0f, 48.0f));
    EXPECT_EQ(m_result.shapeA, &arc);
    EXPECT_THAT(m_result.normal, IsAt(0.6f, 0.8f));
    EXPECT_THAT(m_result.contact, IsAt(30.0f, 40.0f));

    ASSERT_TRUE(Touches(arc, 24.0f, 32.0f));
    EXPECT_THAT(m_result.normal, IsAt(-0.6f, -0.8f));

    EXPECT_FALSE(Touches(arc, 45.0f, 60.0f)) << "exactly both radii away";
    EXPECT_FALSE(Touches(arc, 0.0f, -50.0f)) << "on the circle, but far from the arc";
}

TEST_F(Shapes, ArcCapsAreHitWhereTheyStandInTheScene)
{
    CollidableArc arc;
    arc.Initialise(m_frame, 50.0f, 0.0f, 90.0f);

    // Beyond the arc's end at (0, 50) the hit belongs to a sphere there, so shapeA is not the arc.
    ASSERT_TRUE(Touches(arc, -20.0f, 50.0f));
    EXPECT_TRUE(m_result.shapeA->As<CollidableSphere>());
    EXPECT_THAT(m_result.normal, IsAt(-1.0f, 0.0f));

    ASSERT_TRUE(Touches(arc, 50.0f, -20.0f));
    EXPECT_THAT(m_result.normal, IsAt(0.0f, -1.0f));
}

TEST_F(Shapes, OnlyABoundingSphereRejects)
{
    CollidableSphere bounds;
    bounds.Initialise(m_frame, 30.0f);
    CollidableArc arc;
    arc.Initialise(m_frame, 50.0f, 0.0f, 90.0f, &bounds);

    // The bounds reach 30 + 25 = 55. An offset 50 long passes them; one 60 long is turned away,
    // though the arc's body alone would be hit there.
    EXPECT_TRUE(Touches(arc, 30.0f, 40.0f));
    EXPECT_FALSE(Touches(arc, 36.0f, 48.0f));

    // The probe still stands where the arc's bounds rejected it, yet a group that is given an arc
    // in place of a sphere rejects nothing here.
    CollidableGroup group;
    group.Initialise(&m_frame, &arc);
    EXPECT_FALSE(group.TrivialReject(m_probe));
}
} // namespace
