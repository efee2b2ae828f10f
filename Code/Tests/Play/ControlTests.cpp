/*
 * Plays a table through the values of the pointing remote and checks how cannon, view and pause
 * menu answer. A value set on the pointer stays until it is set again, so a test can hold one
 * button while it taps another. Each test opens the same small table and begins play before it
 * touches the controls. Expected numbers follow from the fixed length of a step.
 */
#include "Tests/Play/Fixtures/TablePlayTest.h"

using namespace TableText;

namespace
{
class Controls : public TablePlayTest
{
protected:
    // The letter stands far from the line of fire, so a straight shot passes it. Objects given by
    // a test are added to it.
    void Play(const std::string& objects = "")
    {
        Open(GAMEMODE_ARCADE, "BEANCOUNT 1 SCORE 900000", objects + Letter(0, 700, 1000));
        Begin();
    }

    // Stays as set over any number of steps, whereas Hold lets go by itself.
    void SetFire(bool held) { m_pointer.Set(ACTIONTYPE_FIRE_3, held ? ControllerInput::kButtonDown : 0); }
    const GameObjectCannon& GetCannon() { return GetTable().GetCannon(); }
    float GetViewHeight() { return GetPlay().GetCamera().GetHeight(); }
};

TEST_F(Controls, HoldingFireChargesInUnderASecondAndACancelStartsAgain)
{
    Play();
    SetFire(true);
    Step();
    EXPECT_FLOAT_EQ(GetCannon().GetPower(), 0.2f);
    // Only the exact value 1 ends the wait, so the power has to stop there and not step over it.
    // 55 frames are 917 ms; the tolerance is about one frame.
    const int frames = WaitUntil([&] { return GetCannon().GetPower() == 1.0f; });
    EXPECT_NEAR(frames * 1000.0 / 60.0, 920.0, 17.0);

    // Fire is still down, so by the end of the two steps that Hold runs, the charge is back at its
    // first value.
    Hold(ACTIONTYPE_CANCEL_SHOT);
    EXPECT_FLOAT_EQ(GetCannon().GetPower(), 0.2f);

    // 60 frames are a second, more than the 920 ms of a full charge, so the bean leaves with full
    // power.
    Step(60);
    SetFire(false);
    Step();
    EXPECT_NEAR(GetTable().GetActiveBean(0).GetSpeed(), 1450.0f, 10.0f);
    EXPECT_EQ(GetCannon().GetPower(), 0.0f);
}

TEST_F(Controls, FireSucksWhileABeanIsOutAndMustBeLetGoBeforeItCharges)
{
    Play();
    Shoot();
    Step(30);
    SetFire(true);
    Step();
    EXPECT_TRUE(GetCannon().IsSucking());

    // Fire stays down all this time. When the bean is gone the sucking ends, but the old press
    // must not begin a charge.
    WaitUntil([&] { return GetTable().GetNumActiveBeans() == 0; });
    Settle();
    EXPECT_FALSE(GetCannon().IsSucking());
    EXPECT_EQ(GetCannon().GetPower(), 0.0f);

    // One step with the button up makes the next press a new one. Shoot fails the test if no bean
    // comes out.
    SetFire(false);
    Step();
    Shoot();
}

TEST_F(Controls, TheCannonEasesTowardsThePointerUnlessAKeyTakesOver)
{
    Play();
    // The left edge, after the middle at 400. One step turns the cannon by 0.1 only, and it ends
    // at atan(1), or 45 degrees, to the left.
    m_pointer.Set(ACTIONTYPE_AIM_X, 0);
    Step();
    EXPECT_FLOAT_EQ(GetCannon().GetRotation(), 0.1f);
    Step(30);
    EXPECT_NEAR(GetCannon().GetRotation(), std::atan(1.0f), 1e-4f);

    // The pointer is still at the left edge, yet the key puts the cannon upright at once, without
    // easing.
    m_pointer.Set(ACTIONTYPE_CENTRE_CANNON_2, ControllerInput::kButtonDown);
    Step();
    EXPECT_EQ(GetCannon().GetRotation(), 0.0f);

    // Neither the pointer nor the centring key has been let go, and turning wins over both. Ten
    // steps give 0.15, or 0.015 a step on average; right is negative.
    m_pointer.Set(ACTIONTYPE_TURN_RIGHT, ControllerInput::kButtonDown);
    Step(10);
    EXPECT_NEAR(GetCannon().GetRotation(), -0.15f, 1e-4f);
}

TEST_F(Controls, TheViewScrollsOnlyBetweenShotsAndComesBackForTheNext)
{
    Play();
    // Five steps raise the view from 300 to 350, so 10 a step. Another 70 would lead to 1050, but
    // the view stops at 900.
    Hold(ACTIONTYPE_CAMERA_UP, 5);
    EXPECT_EQ(GetViewHeight(), 350.0f);
    Hold(ACTIONTYPE_CAMERA_UP, 70);
    EXPECT_EQ(GetViewHeight(), 900.0f);

    // With the view scrolled away, fire does not release a bean. Shoot waits until the camera is
    // back, and with a bean out the view no longer scrolls.
    Hold(ACTIONTYPE_FIRE_1, 3);
    EXPECT_EQ(GetTable().GetNumActiveBeans(), 0);
    Shoot();
    Hold(ACTIONTYPE_CAMERA_UP, 3);
    EXPECT_EQ(GetViewHeight(), 300.0f);
}

TEST_F(Controls, OnceTheGoalIsReachedNothingCanBeFiredSwappedOrPaused)
{
    Play(Cup("RED", 400, 400));
    Shoot();
    // The clock stops when the goal is reached, which is the moment from which the controls must
    // be dead.
    WaitUntil([&] { return GetTable().IsClockStopped(); });
    const Ball* next = GetTable().GetHopper().GetNextBean();
    Settle();

    for (const EActionType action : {ACTIONTYPE_SWAP_BEAN_2, ACTIONTYPE_FIRE_1, ACTIONTYPE_PAUSE})
        Hold(action);
    EXPECT_EQ(GetTable().GetHopper().GetNextBean(), next);
    EXPECT_EQ(GetPlayState(), GameContext::PLAYSTATE_PLAYING);
}

TEST_F(Controls, ThePauseMenuComesBackUntilPlayIsResumedRestartedOrLeft)
{
    Play();
    // One bean fewer than at the start, so that the restart below can be told from a resume.
    WasteBean();
    Hold(ACTIONTYPE_PAUSE);
    const Time pausedAt = GetTable().GetTimeElapsed();

    WaitFor(GAMESTATE_PAUSEMENU);
    Choose({kDown});
    WaitFor(GAMESTATE_OBJECTIVES);
    Choose();
    WaitFor(GAMESTATE_PAUSEMENU);
    // Up from the first entry goes round to the last, which asks before it leaves. The answer
    // offered first is no, so a plain choice returns to the menu.
    Choose({kUp});
    WaitFor(GAMESTATE_YESNOPOPUP);
    Choose();
    WaitFor(GAMESTATE_PAUSEMENU);
    Choose();
    WaitUntil([&] { return GetTable().GetTimeElapsed() != pausedAt; });
    // The clock has moved by a single step of 15, so no time spent in the menus was counted.
    EXPECT_EQ(GetTable().GetTimeElapsed(), pausedAt + Time(15));

    Hold(ACTIONTYPE_PAUSE);
    WaitFor(GAMESTATE_PAUSEMENU);
    Choose({kDown, kDown});
    WaitFor(GAMESTATE_YESNOPOPUP);
    Choose({kRight});
    Begin();
    // All four beans are back, the wasted one included.
    EXPECT_EQ(GetTable().GetHopper().GetBeansRemaining(), 4);

    Hold(ACTIONTYPE_PAUSE);
    WaitFor(GAMESTATE_PAUSEMENU);
    Choose({kUp});
    WaitFor(GAMESTATE_YESNOPOPUP);
    Choose({kRight});
    EXPECT_EQ(WaitForExit(), (Exit{GAMESTATE_MENU, false}));
}
} // namespace
