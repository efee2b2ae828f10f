/*
 * Checks when letters, pickups and the HUD's letters appear, how they react to a touch and when
 * they go. A test gives the fixture's letter or pickup a spawn condition, then steps it and
 * watches its visibility. StepUntil gives the number of steps until a condition holds, or -1 if it
 * does not come about. Points go to GameManager's current table score, which the letter and the
 * pickup both respond to.
 */
#include "Engine/Animation/AnimationSystem.h"
#include "Game/GameManager.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectHud.h"
#include "Table/Objects/GameObjectPickup.h"
#include "Tests/Support/BlankTexture.h"
#include "Tests/Support/ObjectTest.h"

#include <set>

namespace
{
class CollectableTest : public ObjectTest
{
protected:
    void SetUpPickup(EPickupSpawnConditions condition, int value)
    {
        m_pickup.Initialise(Vec3(), PICKUPTYPE_AUTOCATCH);
        m_pickup.SetSpawnCondition(condition);
        m_pickup.SetSpawnValue(value);
    }

    GameObjectCollectableLetter m_letter;
    GameObjectPickup m_pickup;
};
} // namespace

TEST_F(CollectableTest, APickupComesAtItsScoreButALetterOnlyAboveIt)
{
    m_letter.Initialise(LETTER_B_RED, Vec3(), LETTERSPAWN_SCORE, 5000);
    SetUpPickup(PICKUPSPAWN_SCORE, 5000);
    // Adds to the running score, so the three calls below try 4999, 5000 and 5001 against a
    // threshold of 5000. The pair holds the pickup first and the letter second.
    const auto score = [&](int points) {
        GameManager::GetInstance().GetCurrentTableScore().ModifyPoints(points, true);
        Step(m_letter);
        Step(m_pickup);
        return std::pair(m_pickup.IsVisible(), m_letter.IsVisible());
    };
    EXPECT_EQ(score(4999), std::pair(false, false));
    EXPECT_EQ(score(1), std::pair(true, false));
    EXPECT_EQ(score(1), std::pair(true, true));
}

TEST_F(CollectableTest, ATimedLetterCanBeCollectedOnlyOnceItShowsInEveryAttempt)
{
    m_letter.Initialise(LETTER_B_RED, Vec3(), LETTERSPAWN_TIME, 300);
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // The second round shows that a reset clears the collection and starts the 300 ms over.
        m_letter.Reset();
        Hit(m_letter);
        EXPECT_FALSE(m_letter.IsCollected());
        EXPECT_EQ(StepUntil(m_letter, [&] { return m_letter.IsVisible(); }), StepsIn(300));

        Hit(m_letter);
        Step(m_letter);
        EXPECT_TRUE(m_letter.IsCollected());
        EXPECT_FALSE(m_letter.IsActive() || m_letter.IsVisible());
    }
}

TEST_F(CollectableTest, ALetterTakesUpItsWobbleAgainAfterAllAnimationsWereStopped)
{
    m_letter.Initialise(LETTER_B_RED, Vec3());
    Step(m_letter);
    AnimationSystem::GetInstance().StopAll();
    // Makes width and height equal, so that a difference 20 steps later must come from a wobble
    // started anew.
    m_letter.SetScale(1.0f);
    Step(m_letter, 20);
    EXPECT_NE(GetSprite(m_letter).GetHorizontalScale(), GetSprite(m_letter).GetVerticalScale());
}

TEST_F(CollectableTest, APickupOpensAtTheFirstTouchAndGoesAtTheSecond)
{
    const GFX::Texture* content = AddBlankTexture("PICKUP_AUTOCATCH");
    SetUpPickup(PICKUPSPAWN_TIME, 0);
    Step(m_pickup, 20);

    Hit(m_pickup);
    Step(m_pickup, 5);
    EXPECT_TRUE(m_pickup.IsBrokenOpen() && m_pickup.IsVisible());
    EXPECT_EQ(m_pickup.GetPhysicsProperty(nullptr), PhysicsObject::PHYSICSPROPERTY_PASSTHROUGH);
    EXPECT_EQ(GetSprite(m_pickup).GetTexture(), content);
    EXPECT_EQ(GetSprite(m_pickup).GetHorizontalScale(), 1.0f);

    Hit(m_pickup);
    EXPECT_FALSE(m_pickup.IsActive());

    m_pickup.Reset();
    EXPECT_FALSE(m_pickup.IsBrokenOpen());
    EXPECT_EQ(m_pickup.GetPhysicsProperty(nullptr), PhysicsObject::PHYSICSPROPERTY_SOLID);
}

TEST_F(CollectableTest, AnUntouchedPickupStaysForTenSecondsAndDoesNotReturn)
{
    SetUpPickup(PICKUPSPAWN_TIME, 1000);
    const auto visible = [&] { return m_pickup.IsVisible(); };
    EXPECT_EQ(StepUntil(m_pickup, visible), StepsIn(1000));
    // The ten seconds count from its appearance, not from the start of the attempt.
    EXPECT_EQ(StepUntil(m_pickup, std::not_fn(visible)), StepsIn(10000));
    EXPECT_EQ(StepUntil(m_pickup, visible), -1);
}

TEST_F(CollectableTest, ABoxAskedForWhatItCannotHoldGetsExtraBeans)
{
    std::set<EPickupType> contents;
    // The choice is random; fifty draws give each of the three kinds ample chance to turn up.
    for (int round = 0; round < 10; ++round)
    {
        for (const int type : {-1, 0, 2, 7, 99})
        {
            m_pickup.Initialise(Vec3(), static_cast<EPickupType>(type));
            contents.insert(m_pickup.GetPickupType());
        }
    }
    EXPECT_THAT(contents, testing::ElementsAre(PICKUPTYPE_EXTRABEAN1, PICKUPTYPE_EXTRABEAN2, PICKUPTYPE_EXTRABEAN3));
}

TEST_F(CollectableTest, TheHudLightsALetterAtItsOwnPlaceEvenAfterAFlightWasCutShort)
{
    GameObjectHud hud;
    hud.Initialise(HUDTYPE_FULL);
    EXPECT_FALSE(hud.IsLetterLit(LETTER_W_WHITE));
    // Stands for a flight broken off midway: the letter is left at (10, 10), and lighting it again
    // below must bring it back to its own place at x 417.5.
    hud.SetLetterLit(LETTER_W_WHITE)->SetLocalPosition(10.0f, 10.0f, 0.0f);
    hud.Reset();
    EXPECT_FALSE(hud.IsLetterLit(LETTER_W_WHITE));

    EXPECT_THAT(hud.SetLetterLit(LETTER_O_GREEN)->GetLocalPosition(), IsAt(382, 553));
    EXPECT_THAT(hud.SetLetterLit(LETTER_W_WHITE)->GetLocalPosition(), IsAt(417.5f, 553));
    EXPECT_TRUE(hud.IsLetterLit(LETTER_W_WHITE));
}
