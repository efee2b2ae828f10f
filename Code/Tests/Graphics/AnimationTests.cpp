/*
 * Steps the animations 15 ms at a time and compares the values they write with curves worked out
 * by hand. Play starts an animation in the shared AnimationSystem, updates until its handle is no
 * longer active and collects one reading per step, so the length of the result is also the running
 * time. CycleClock is tested by itself, and the last two tests cover handles, capacity and
 * lifetime.
 */
#include "Engine/Animation/AnimPulse.h"
#include "Engine/Animation/AnimRamp.h"
#include "Engine/Animation/AnimSpriteArray.h"
#include "Engine/Animation/AnimSpriteSizePulse.h"
#include "Engine/Animation/AnimationSystem.h"
#include "GFX/RenderableSpriteArray.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace
{
constexpr Time kStep{15};
// Caps the loops below, so that an animation or clock without an end cannot hang the test.
constexpr int kNever = 1000;
constexpr CycleSettings kFourSteps{.duration = Time(60)};
constexpr CycleSettings kForever{CYCLEMODE_LOOP, kLoopForever, Time(60)};

class AnimationTest : public testing::Test
{
protected:
    /// Runs the animation to its end, and returns what `read` gave after each step.
    template <typename Read>
    auto Play(Anim& anim, Read read)
    {
        std::vector<decltype(read())> values;
        const int handle = m_system.StartAnim(anim);
        while (m_system.IsAnimActive(handle) && values.size() < kNever)
        {
            m_system.Update(kStep);
            values.push_back(read());
        }
        return values;
    }

    void ExpectValues(Anim& anim, const std::vector<float>& expected)
    {
        EXPECT_THAT(Play(anim, [&] { return m_value; }), Pointwise(FloatNear(0.01f), expected));
    }

    AnimationSystem& m_system = AnimationSystem::GetInstance();
    float m_value = -1.0f;
};
} // namespace

TEST(CycleClock, RunsOneCycleMoreThanItsLoopCount)
{
    const struct
    {
        CycleSettings settings;
        // A cycle ends with the first step that reaches its duration: 1000 ms takes 67 steps, as
        // 66 give 990. Three loops of 300 ms are four cycles of 20 steps. At 16 ms a cycle needs 2
        // steps, so three cycles take 6; if the overshoot were carried over, 48 ms would take 4.
        int steps;
    } kCases[] = {
        {{CYCLEMODE_ONCE, 0, Time(1000)}, 67},        {{CYCLEMODE_ONCE, 0, Time(0)}, 1},
        {{CYCLEMODE_LOOP, 3, Time(300)}, 80},         {{CYCLEMODE_LOOP, 2, Time(16)}, 6}, // the overshoot is dropped
        {{CYCLEMODE_ONCE, 2, Time(30)}, kNever},      {kForever, kNever},
        {{CYCLEMODE_ONCE, 0, kInfiniteTime}, kNever},
    };
    for (const auto& [settings, expected] : kCases)
    {
        CycleClock clock;
        clock.SetSettings(settings);
        clock.Reset();
        // Starts at 1 because the call that returns true ends the loop without being counted.
        int steps = 1;
        while (steps < kNever && !clock.Step(kStep))
            ++steps;
        EXPECT_EQ(steps, expected) << settings.duration.GetTime() << " ms, " << settings.loopCount << " loops";
    }
}

TEST_F(AnimationTest, ARampLagsAStepAndEndsExactly)
{
    AnimRamp ramp;
    ramp.Initialise({kFourSteps, 100, 200, &m_value, RAMPSTYLE_LINEAR});
    // Each step writes the value for the time before it, so the first gives 100. The fourth would
    // give 175, but the end writes the target itself.
    ExpectValues(ramp, {100, 125, 150, 200});
    EXPECT_EQ(m_value, 200.0f);
    EXPECT_FALSE(ramp.IsActive());

    ramp.Initialise({kFourSteps, 100, 200, &m_value, RAMPSTYLE_COSINE});
    // At a quarter of the time the cosine has covered (1 - cos 45°) / 2 = 0.1464 of the way.
    ExpectValues(ramp, {100, 114.64f, 150, 200});
}

TEST_F(AnimationTest, APulseFollowsItsCurveAndEndsWhereItBegan)
{
    constexpr CycleSettings kTwice{CYCLEMODE_LOOP, 1, Time(60)};
    AnimPulse pulse;
    pulse.Initialise({kTwice, 100, 200, &m_value, PULSESTYLE_TRIANGLE});
    // One loop means two cycles of four steps. The last step would give 150 but returns to the
    // start value.
    ExpectValues(pulse, {100, 150, 200, 150, 100, 150, 200, 100});

    pulse.Initialise({kFourSteps, 100, 200, &m_value, PULSESTYLE_SINE});
    // The sine swings about 100 and not between 100 and 200: the first and third values lie 27.02
    // below and above it.
    ExpectValues(pulse, {72.98f, 57.93f, 127.02f, 100});
}

TEST_F(AnimationTest, ASizePulseScalesItsSpriteWhileThereIsOne)
{
    GFX::Frame frame;
    GFX::RenderableSprite sprite;
    sprite.Initialise(frame, nullptr);
    AnimSpriteSizePulse pulse;
    pulse.Initialise({kFourSteps, 2, 4, &sprite});
    const auto getArea = [&] {
        return sprite.GetSprite().GetHorizontalScale() * sprite.GetSprite().GetVerticalScale();
    };
    // The scales 2, 3, 4 and 2 apply to both axes, hence their squares.
    EXPECT_THAT(Play(pulse, getArea), ElementsAre(4, 9, 16, 4));

    sprite.Terminate();
    // Without its sprite the pulse still runs its four steps and has nothing to scale.
    EXPECT_EQ(Play(pulse, [] { return 0; }).size(), 4u);
}

TEST_F(AnimationTest, AFlipBookSharesItsTimeAmongItsFrames)
{
    GFX::Frame frame;
    GFX::RenderableSpriteArray sprite;
    sprite.Initialise(frame, GFX::TextureList(4));
    const auto getFrame = [&] { return sprite.GetSpriteArray().GetCurrentIndex(); };

    AnimSpriteArray flipBook;
    AnimSpriteArray::AnimSpriteArraySettings settings;
    settings.sprite = &sprite;
    settings.framesPerSecond = 33.0f; // 30 ms a frame
    flipBook.Initialise(settings);
    // Here the frame follows the time after the step: 15 ms is frame 0, 30 ms frame 1. Four frames
    // of 30 ms make 8 steps, and the last frame is held at the end.
    EXPECT_THAT(Play(flipBook, getFrame), ElementsAre(0, 1, 1, 2, 2, 3, 3, 3));

    settings.firstFrame = 1;
    settings.lastFrame = 2;
    settings.holdLastFrame = false;
    // The duration overrides the frame rate: two frames share 90 ms, so the change comes at 45 ms,
    // the third step. Without the hold, the end goes back to frame 1.
    settings.duration = Time(90);
    flipBook.Initialise(settings);
    EXPECT_THAT(Play(flipBook, getFrame), ElementsAre(1, 1, 2, 2, 2, 1));
}

TEST_F(AnimationTest, HandlesOnlyGrowAndTheSystemHoldsSixtyFour)
{
    std::array<AnimPulse, 65> pulses;
    for (AnimPulse& pulse : pulses)
        pulse.Initialise({kForever, 0, 1, &m_value});
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(m_system.StartAnim(pulses[i]), i);
    EXPECT_EQ(m_system.StartAnim(pulses[64]), kNoHandle);
    EXPECT_FALSE(pulses[64].IsActive());

    m_system.StopAnim(5);
    m_system.StopAnim(kNoHandle);
    EXPECT_FALSE(m_system.IsAnimActive(kNoHandle));
    // The freed place is used again but the handle is not, so the second stop of 5 below cannot
    // hit the new animation.
    EXPECT_EQ(m_system.StartAnim(pulses[64]), 64);
    m_system.StopAnim(5);
    EXPECT_TRUE(pulses[64].IsActive());

    m_system.StopAll();
    EXPECT_TRUE(std::ranges::none_of(pulses, &Anim::IsActive));
}

TEST_F(AnimationTest, OnlyALivingInitialisedAnimationRuns)
{
    auto pulse = std::make_unique<AnimPulse>();
    EXPECT_EQ(m_system.StartAnim(*pulse), kNoHandle);

    pulse->Initialise({kForever, 0, 1, &m_value});
    const int terminated = m_system.StartAnim(*pulse);
    pulse->Terminate();
    EXPECT_FALSE(m_system.IsAnimActive(terminated));
    // After Terminate an animation has to be initialised again before it can start.
    EXPECT_EQ(m_system.StartAnim(*pulse), kNoHandle);

    pulse->Initialise({kForever, 0, 1, &m_value});
    const int once = m_system.StartAnim(*pulse);
    // One animation may run under two handles, and destroying it must end both. The final update
    // would otherwise reach a deleted object.
    const int twice = m_system.StartAnim(*pulse);
    pulse.reset();
    EXPECT_FALSE(m_system.IsAnimActive(once) || m_system.IsAnimActive(twice));
    m_system.Update(kStep);
}
