/*
 * Checks how a bean spins, points, keeps its picture and dies, by setting one property and
 * stepping it through time. Unless a test gives a length, a step is 15 ms, as 3000 ms pass in 200
 * of them. StepUntil returns the number of steps it took.
 */
#include "Engine/Core/Maths.h"
#include "Tests/Support/BlankTexture.h"
#include "Tests/Support/ObjectTest.h"

using BallTest = ObjectTest;

TEST_F(BallTest, AHitReversesAndStrengthensTheSpin)
{
    const auto bean = MakeBean(BEANTYPE_GREEN);
    // A bean at rest is still set spinning, at -3, while one at 5 changes direction without
    // getting faster.
    for (const auto& [before, after] : {std::pair{0.0f, -3.0f}, {5.0f, -5.0f}, {-1.0f, 4.5f}})
    {
        bean->SetRotationSpeed(before);
        Hit(*bean);
        EXPECT_FLOAT_EQ(bean->GetRotationSpeed(), after) << "from " << before;
    }
}

TEST_F(BallTest, SpinTurnsTheBeanAndDiesAwayWithoutReversing)
{
    const auto bean = MakeBean(BEANTYPE_GREEN);
    bean->SetRotationSpeed(-2.0f);
    Step(*bean, 1, Time(1000));
    EXPECT_FLOAT_EQ(GetSprite(*bean).GetRotationRadiansZ(), -2.0f);
    EXPECT_NEAR(bean->GetRotationSpeed(), -0.25f, 1e-5f);
    // The first second took 1.75 off the speed. As much again would carry -0.25 past zero, so the
    // spin ends there.
    Step(*bean, 1, Time(1000));
    EXPECT_EQ(bean->GetRotationSpeed(), 0.0f);
}

TEST_F(BallTest, MissilesPointAlongTheirRotationAndNeverSpin)
{
    for (const EBeanType type : {BEANTYPE_ROCKET, BEANTYPE_CATAPULTIC})
    {
        const auto bean = MakeBean(type);
        bean->SetRotation(1.0f);
        Step(*bean, 10);
        // The quarter turn is taken off once, not again at each of the ten steps.
        EXPECT_FLOAT_EQ(bean->GetRotation(), 1.0f - kPi / 2.0f);
    }
}

TEST_F(BallTest, AFloaterKeepsThePictureOfWhatItWas)
{
    const GFX::Texture* red = AddBlankTexture("BEAN_RED");
    const auto bean = MakeBean(BEANTYPE_RED);
    bean->SetBeanType(BEANTYPE_FLOATER);
    EXPECT_EQ(GetSprite(*bean).GetTexture(), red);
}

TEST_F(BallTest, PulsesForItsLastTwoSecondsAndThenVanishes)
{
    const auto bean = MakeBean(BEANTYPE_GREEN);
    bean->SetTimeToDie(Time(3000));
    // After 67 steps 1005 ms have passed and less than two seconds remain; the scale first differs
    // one step later.
    EXPECT_EQ(StepUntil(*bean, [&] { return GetSprite(*bean).GetHorizontalScale() != 1.0f; }), 68);
    EXPECT_EQ(StepUntil(*bean, [&] { return !bean->IsActive(); }), 200 - 68);
    EXPECT_FALSE(bean->IsVisible());

    bean->Reset();
    Step(*bean, 10);
    EXPECT_TRUE(bean->IsActive());
    EXPECT_EQ(GetSprite(*bean).GetHorizontalScale(), 1.0f);
}
