/*
 * Checks how pegs, blocks and flippers answer hits and rotation. Each object is built in the test
 * body, driven with the fixture's Hit and StepUntil, and read back through its restitution,
 * physics property, sprite or collidable shape. Hits wear a peg or block down until Reset restores
 * it, while the shape tests depend on the type and angle given to Initialise.
 */
#include "Table/Objects/GameObjectBlock.h"
#include "Table/Objects/GameObjectFlipper.h"
#include "Table/Objects/GameObjectPeg.h"
#include "Tests/Support/BlankTexture.h"
#include "Tests/Support/ObjectTest.h"

using ObstacleTest = ObjectTest;
using enum GameObjectBlock::EBlockColour;
using enum GameObjectBlock::EBlockType;

TEST_F(ObstacleTest, APegShowsItsDamageUntilItBreaksAndIsWholeAgainAfterAReset)
{
    // Registered before the peg is initialised, in order of damage: the first picture is the whole
    // peg, the third is one hit from breaking.
    const std::array pictures{AddBlankTexture("PEG_GOLD1"), AddBlankTexture("PEG_GOLD2"), AddBlankTexture("PEG_GOLD3")};
    GameObjectPeg peg;
    peg.Initialise(Vec3(), PEGTYPE_GOLD);
    EXPECT_EQ(peg.GetRestitutionFactor(nullptr), 1.0f);

    // The second attempt starts from a broken peg, so Reset has to bring back both the first
    // picture and the visibility.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        peg.Reset();
        EXPECT_EQ(peg.GetRestitutionFactor(nullptr), 0.75f);
        for (const GFX::Texture* picture : pictures)
        {
            EXPECT_TRUE(peg.IsVisible());
            EXPECT_EQ(GetSprite(peg).GetTexture(), picture);
            Hit(peg);
        }
        EXPECT_FALSE(peg.IsVisible());
        // A broken peg is hidden but still reports itself as solid, unlike a worn-out block.
        EXPECT_EQ(peg.GetPhysicsProperty(nullptr), PhysicsObject::PHYSICSPROPERTY_SOLID);
    }
}

TEST_F(ObstacleTest, ABlockTakesTheHitsOfItsMetalAndThenLetsBeansThrough)
{
    constexpr int kNever = 10;
    for (const auto& [colour, hits] : {std::pair{BLOCKCOLOUR_GOLD, 3},
                                       {BLOCKCOLOUR_SILVER, 2},
                                       {BLOCKCOLOUR_BRONZE, 1},
                                       {BLOCKCOLOUR_INDESTRUCTIBLE, kNever},
                                       {BLOCKCOLOUR_NONE, kNever}})
    {
        GameObjectBlock block;
        block.Initialise(colour, BLOCKTYPE_STRAIGHT, 0.0f);
        int taken = 0;
        // Gold is solid at 0, 1 and 2 hits and no longer after the third, so taken ends at 3. A
        // block that does not break leaves the loop at the cap of 10.
        for (; taken < kNever && block.GetPhysicsProperty(nullptr) == PhysicsObject::PHYSICSPROPERTY_SOLID; ++taken)
            Hit(block);
        EXPECT_EQ(taken, hits);

        block.Reset();
        EXPECT_EQ(block.GetPhysicsProperty(nullptr), PhysicsObject::PHYSICSPROPERTY_SOLID);
    }
}

TEST_F(ObstacleTest, ABlocksLineFollowsItsRotationToTheNearestQuarterTurn)
{
    struct Case
    {
        GameObjectBlock::EBlockType type;
        float rotation, startX, startY;
    };
    // -100 is nearest to -90, the same quarter as 270, and 710 is ten short of two full turns, so
    // it counts as 0.
    for (const Case& c : {Case{BLOCKTYPE_STRAIGHT, 0, 0, 48},
                          {BLOCKTYPE_STRAIGHT, 270, -48, 0},
                          {BLOCKTYPE_SKEWED, 180, 48, 48},
                          {BLOCKTYPE_SKEWED, 90, -48, 48},
                          {BLOCKTYPE_STRAIGHT, -100, -48, 0},
                          {BLOCKTYPE_STRAIGHT, 710, 0, 48}})
    {
        SCOPED_TRACE(c.rotation);
        GameObjectBlock block;
        block.Initialise(BLOCKCOLOUR_GOLD, c.type, c.rotation);
        const CollidableLine& line = *block.GetCollidable()->As<CollidableLine>();
        EXPECT_THAT(line.GetStart(), IsAt(c.startX, c.startY));
        EXPECT_THAT(line.GetEnd(), IsAt(-c.startX, -c.startY));
    }
}

TEST_F(ObstacleTest, ACurvedBlockIsOneQuarterOfACircle)
{
    // Index n is the quarter that the arc covers after n turns, so of the sixteen pairs only the
    // four with equal indices may collide.
    const std::array<Vec3, 4> quarters{{{-35, 35, 0}, {-35, -35, 0}, {35, -35, 0}, {35, 35, 0}}};
    const auto bean = MakeBean(BEANTYPE_RED);
    for (int turns = 0; turns < 4; ++turns)
    {
        GameObjectBlock block;
        block.Initialise(BLOCKCOLOUR_GOLD, BLOCKTYPE_CURVED, 90.0f * static_cast<float>(turns));
        for (int quarter = 0; quarter < 4; ++quarter)
        {
            bean->SetLocalPosition(quarters[quarter]);
            EXPECT_EQ(block.GetCollidable()->As<CollidableArc>()->CheckCollision(bean->GetSphere()), quarter == turns)
                << turns << " turns, quarter " << quarter;
        }
    }
}

TEST_F(ObstacleTest, FlippersAreMirrorImagesThatSweepUpIn100Ms)
{
    for (const auto& [type, side] :
         {std::pair{GameObjectFlipper::FLIPPERTYPE_LEFT, 1.0f}, {GameObjectFlipper::FLIPPERTYPE_RIGHT, -1.0f}})
    {
        GameObjectFlipper flipper;
        flipper.Initialise(Vec3(), type, -30.0f, 70.0f);
        // Also the stop condition below: the pointer counts as true once the collidable is a line
        // again.
        const auto arm = [&] { return flipper.GetCollidable()->As<CollidableLine>(); };
        // The arm is 128 long, so -30 degrees gives x = 110.85 and y = -64. The right flipper has
        // x and the sprite's angle negated.
        EXPECT_THAT(arm()->GetEnd(), IsAt(side * 110.85f, -64));
        EXPECT_NEAR(GetSprite(flipper).GetRotationRadiansZ(), side * -0.5236f, 1e-4f);
        EXPECT_EQ(flipper.GetRestitutionFactor(nullptr), 0.2f);

        flipper.SetFlipperState(GameObjectFlipper::FLIPPERSTATE_FLIPPING);
        EXPECT_EQ(flipper.GetRestitutionFactor(nullptr), 1.3f);
        ASSERT_EQ(StepUntil(flipper, arm), StepsIn(100));
        EXPECT_THAT(arm()->GetEnd(), IsAt(side * 64.0f, 110.85f));
    }
}
