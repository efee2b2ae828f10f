/*
 * Records in which step and in what order the state machine enters, updates, leaves and draws its
 * states. Three logged states write into one shared string, which Step and Draw clear before they
 * run the machine, so a result covers a single call. Tests hand a state an order, such as a
 * request for another state, and compare the log of the following steps.
 */
#include "Engine/Core/Random.h"
#include "GFX/Renderer.h"
#include "Game/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace
{
std::string s_log;

/// Writes its name and what is done to it into the log, and carries out one order at its next Enter or Update.
template <EGameState State, char Name, bool Popup = false>
class LoggedState : public GameState
{
public:
    static constexpr EGameState kState = State;

    LoggedState() { m_isPopup = Popup; }

    void Enter(StateContext&) override { Log("enter", onEnter); }
    void Update(StateContext&) override { Log("update", onUpdate); }
    void Leave() override { Log("leave"); }
    void Render(GFX::Renderer&) override { Log("render"); }

    std::function<void()> onEnter;
    std::function<void()> onUpdate;

private:
    static void Log(const char* event) { s_log += std::string{Name, '.'} + event + ' '; }
    static void Log(const char* event, std::function<void()>& order)
    {
        Log(event);
        if (order)
            std::exchange(order, nullptr)();
    }
};

class StateMachineTest : public testing::Test
{
protected:
    // Runs after the member initialisers, so the three states already exist when the machine is
    // told to start in GAMESTATE_MENU.
    StateMachineTest() { machine.Initialise(GAMESTATE_MENU, Time(1000), m_random); }

    std::string Step()
    {
        s_log.clear();
        machine.Update(Time(15));
        return s_log;
    }

    std::string Draw()
    {
        s_log.clear();
        machine.Render(m_renderer);
        return s_log;
    }

    // Must be declared before the states, whose initialisers call CreateState on it.
    StateMachine machine;
    LoggedState<GAMESTATE_MENU, 'A'>& a = machine.CreateState<LoggedState<GAMESTATE_MENU, 'A'>>();
    LoggedState<GAMESTATE_OPTIONS, 'B'>& b = machine.CreateState<LoggedState<GAMESTATE_OPTIONS, 'B'>>();
    LoggedState<GAMESTATE_YESNOPOPUP, 'P', true>& popup =
        machine.CreateState<LoggedState<GAMESTATE_YESNOPOPUP, 'P', true>>();

private:
    Random m_random;
    GFX::Renderer m_renderer;
};

TEST_F(StateMachineTest, TheLastSetOfAStepTakesEffectAtItsEnd)
{
    a.onUpdate = [&] {
        // Replaced by the request on the next line, which is why P does not appear in the log.
        machine.SetNextState(GAMESTATE_YESNOPOPUP);
        machine.SetNextState(GAMESTATE_OPTIONS);
    };
    EXPECT_EQ(Step(), "A.update A.leave B.enter ");
    EXPECT_EQ(Step(), "B.update ");
    // The clock starts at 1000 and two steps add 15 each.
    EXPECT_EQ(machine.GetStateContext().total, Time(1030));
}

TEST_F(StateMachineTest, APopupComesInTheNextStepAndIsDrawnOverItsCaller)
{
    a.onUpdate = [&] { machine.PushState(GAMESTATE_YESNOPOPUP); };
    // Unlike SetNextState, a push does nothing at the end of the step. The pop-up enters and
    // updates in the next one, and A gets no leave because it stays underneath.
    EXPECT_EQ(Step(), "A.update ");
    EXPECT_TRUE(machine.AwaitingStateChange());
    EXPECT_EQ(Step(), "P.enter P.update ");
    EXPECT_EQ(Draw(), "A.render P.render ");

    popup.onUpdate = [&] { machine.PopState(); };
    EXPECT_EQ(Step(), "P.update P.leave ");
    EXPECT_TRUE(machine.IsBetweenScreens());
    // A resumes with an update and no second enter. Until that step the machine counts as between
    // screens.
    EXPECT_EQ(Step(), "A.update ");
    EXPECT_FALSE(machine.IsBetweenScreens());

    machine.PushState(GAMESTATE_OPTIONS);
    Step();
    // A pushed state that is no pop-up hides its caller, so A is not drawn.
    EXPECT_EQ(Draw(), "B.render ");
}

TEST_F(StateMachineTest, ARequestFromEnterIsCarriedOutInTheNextStepWithoutALeave)
{
    a.onUpdate = [&] { machine.SetNextState(GAMESTATE_OPTIONS); };
    b.onEnter = [&] { machine.SetNextState(GAMESTATE_YESNOPOPUP); };
    Step();
    // B entered at the end of the step before and gets neither an update nor a leave. P is drawn
    // alone, since it was set and not pushed over a caller.
    EXPECT_EQ(Step(), "P.enter P.update ");
    EXPECT_EQ(Draw(), "P.render ");
}

TEST_F(StateMachineTest, TheReturnStackHoldsSix)
{
    for (int depth = 1; depth <= 7; ++depth)
    {
        machine.PushState(GAMESTATE_OPTIONS);
        // The seventh push is refused and leaves no request behind.
        EXPECT_EQ(machine.AwaitingStateChange(), depth <= 6);
        Step();
    }
    for (int depth = 6; depth >= 0; --depth)
    {
        machine.PopState();
        // Six pops unwind the six pushes; the one at depth 0 finds the stack empty and is ignored.
        EXPECT_EQ(machine.AwaitingStateChange(), depth > 0);
        Step();
    }
    EXPECT_EQ(machine.GetCurrentState(), GAMESTATE_MENU);
}
} // namespace
