/*
 * Checks effects at chosen moments: the path of a move, the pages of a spot animation, the choice
 * a full pool makes and the pose of a bonus text. Settings are filled first, then handed to
 * Initialise or SetupEffect, and after that the effect is started. The move and the spot animation
 * are advanced through the EffectManager, while the text is updated directly to reach an exact
 * time.
 */
#include "Engine/Core/Maths.h"
#include "Engine/Effects/EffectManager.h"
#include "Table/Effects/EffectGameObjectMove.h"
#include "Table/Effects/EffectTextBonus.h"
#include "Table/Effects/SpotEffectPool.h"
#include "Tests/Support/BlankTexture.h"
#include "Tests/Support/ObjectTest.h"

using GameEffectTest = ObjectTest;

TEST_F(GameEffectTest, AMoveEasesAlongAnArcThatChangesSideWithItsDirection)
{
    const Vec3 left(100.0f, 200.0f, -2.0f);
    const Vec3 right(300.0f, 200.0f, -2.0f);
    const auto bean = MakeBean(BEANTYPE_RED);
    const auto halfway = [&](const Vec3& start, const Vec3& end, float arc) {
        EffectGameObjectMove::EffectGameObjectMoveSettings settings;
        settings.duration = Time(300);
        settings.object = bean.get();
        settings.start = start;
        settings.end = end;
        settings.arcHeight = arc;
        settings.rotationEnd = 2.0f;
        settings.scaleEnd = 0.5f;

        EffectGameObjectMove move;
        move.Initialise(settings);
        EffectManager::GetInstance().StartEffect(move);
        // The values come out exactly halfway, so one of these steps does not advance the move,
        // and the extra one makes up for it.
        StepEffects(StepsIn(150) + 1);
        return bean->GetLocalPosition();
    };

    // The arc bends to the right of the direction of travel: below the line when going right,
    // above it when going left.
    EXPECT_THAT(halfway(left, right, 50.0f), IsAt(200, 150));
    EXPECT_THAT(halfway(right, left, 50.0f), IsAt(200, 250));
    EXPECT_THAT(halfway(left, right + Vec3(0.0f, 0.0f, 8.0f), 0.0f), IsAt(200, 200));
    // Halfway to an end at 6 would be 2, but z stays at the start's value.
    EXPECT_EQ(bean->GetLocalPosition().z(), -2.0f);
    EXPECT_NEAR(bean->GetRotation(), 1.0f, 1e-5f);
    EXPECT_NEAR(GetSprite(*bean).GetHorizontalScale(), 0.75f, 1e-5f);
}

TEST_F(GameEffectTest, ASpotAnimationShowsEachPageOnceAndLeavesItsParent)
{
    const std::array pages{AddBlankTexture("A"), AddBlankTexture("B"), AddBlankTexture("C")};
    GFX::Frame parent;
    EffectSpotAnim::EffectSpotAnimSettings settings;
    settings.parent = &parent;
    settings.textures = pages;
    // 1000 / 15 is 66.7, but a page lasts 66 whole milliseconds, so three updates of 66 finish the
    // effect.
    settings.framesPerSecond = 15.0f;

    EffectSpotAnim effect;
    effect.SetupEffect(settings);
    EffectManager::GetInstance().StartEffect(effect);
    for (const GFX::Texture* page : pages)
    {
        EXPECT_EQ(effect.GetSprite().GetSprite().GetTexture(), page);
        EXPECT_EQ(parent.GetChildren().size(), 1u);
        EffectManager::GetInstance().Update(Time(66));
    }
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(effect.GetSprite().GetSprite().GetTexture(), pages.back());
    EXPECT_TRUE(parent.GetChildren().empty());
}

TEST_F(GameEffectTest, AFullSpotPoolCutsShortTheEffectNearestItsEnd)
{
    GFX::Frame parent;
    SpotEffectPool pool;
    pool.Initialise();
    const auto play = [&](ESpotEffect kind) { return pool.Play(parent, kind, 0.0f, Vec3(), COLOUR_WHITE); };

    constexpr int kShortest = 7;
    std::vector<int> handles;
    // Plays one effect more than the pool holds. The spark is the shortest, so it gives way, and
    // its handle must read as inactive even though a newer effect has been let in.
    for (int i = 0; i <= SpotEffectPool::kSize; ++i)
        handles.push_back(play(i == kShortest ? SPOTEFFECT_SPARK : SPOTEFFECT_PEGHIT));
    for (int i = 0; i <= SpotEffectPool::kSize; ++i)
        EXPECT_EQ(EffectManager::GetInstance().IsEffectActive(handles[i]), i != kShortest) << i;
}

TEST_F(GameEffectTest, ATextGrowsAndFadesAndASpinningOneShrinksAgain)
{
    struct Pose
    {
        bool spin;
        int milliseconds;
        float scale, rotation, lineWidth;
        int alpha;
    };
    // The line width follows the scale as 600 / (3 - scale): 400 at 1.5 and 600 at 2. Alpha falls
    // evenly, so 255 * 0.9 rounds to 230 at 100 ms. The spinning scale eases in: (1 - cos(0.1 pi))
    // / 2 adds 0.0245 there.
    for (const Pose& pose : {Pose{false, 500, 1.5f, 0.0f, 400.0f, 128},
                             {false, 1000, 2.0f, 0.0f, 600.0f, 0},
                             {true, 100, 1.0245f, 1.5f * kPi, 303.7f, 230},
                             {true, 500, 1.5f, 2.0f * kPi, 400.0f, 128},
                             {true, 1000, 1.0f, 3.0f * kPi, 300.0f, 0}})
    {
        SCOPED_TRACE(pose.milliseconds);
        EffectTextBonus::EffectTextBonusSettings settings;
        settings.duration = Time(1000);
        settings.colour = {1.0f, 0.6f, 0.0f};
        settings.lineWidth = 600.0f;
        settings.spin = pose.spin;

        EffectTextBonus effect;
        effect.SetupEffect(settings);
        effect.Start();
        effect.Update(Time(pose.milliseconds));

        const GuiWTextItem& text = effect.GetTextItem();
        EXPECT_NEAR(text.GetScale(), pose.scale, 1e-3f);
        EXPECT_NEAR(text.GetRotation(), pose.rotation, 1e-3f);
        EXPECT_NEAR(text.GetLineWidth(), pose.lineWidth, 0.1f);
        EXPECT_EQ(text.GetColour(), Colour(255, 153, 0, pose.alpha));
    }
}
