/*
 * Feeds the input code through a fake console: a test sets up remotes or pads on the host, runs
 * frames, and reads back which actions the controllers report. The first test needs no console, as
 * it binds two hand-set inputs to a bare pad. The others share the order of set, run and read,
 * since a controller learns of a new state only when a frame runs. Actions are compared as bare
 * numbers in rising order.
 */
#include "Tests/Platform/Fixtures/PlatformTest.h"

#include <gmock/gmock.h>

using testing::ElementsAreArray;

namespace
{
// Slots from here on stand for the pads in the ports, so slot 5 + 2 = 7 is the pad that the host
// knows as number 2.
constexpr int kFirstPortSlot = 5;

// The least that makes a Pad: it is always ready and its Update does nothing, so its actions
// change only when a test sets the bound inputs.
struct TwoButtonPad : Pad
{
    void Update() override {}
    EPadState GetPadState() const override { return PADSTATE_READY; }
};

/// Pressed, held and released, as letters.
std::string Describe(const Controller& controller, EActionType action)
{
    // The leading std::string is needed, because two bare literals cannot be joined with a plus.
    // No letters at all means the action is idle.
    return std::string(controller.IsActionPressed(action) ? "P" : "") + (controller.IsActionHeld(action) ? "H" : "") +
           (controller.IsActionReleased(action) ? "R" : "");
}

std::vector<int> GetHeldActions(const Controller& controller)
{
    std::vector<int> held;
    // Counting upwards gives a sorted list, and the expected lists must be sorted too, as
    // ElementsAreArray also compares the order.
    for (int action = 0; action < ACTIONTYPE_COUNT; ++action)
        if (controller.IsActionHeld(static_cast<EActionType>(action)))
            held.push_back(action);
    return held;
}

class Input : public PlatformTest
{
protected:
    std::pair<int, int> StepPointer()
    {
        // Each call takes exactly one new sample, which lets a test watch the mean move from one
        // frame to the next.
        RunFrames(1);
        return {GetPointer().GetActionValue(ACTIONTYPE_POINTER_X), GetPointer().GetActionValue(ACTIONTYPE_POINTER_Y)};
    }

    // The cast is unchecked, so the slot must be one that holds a Pad.
    Pad& GetPad(int slot) { return static_cast<Pad&>(m_input.GetController(slot)); }
};
} // namespace

TEST(Controller, AnActionOnTwoButtonsGoesDownWithTheFirstAndUpWithTheLast)
{
    ControllerInput first;
    ControllerInput second;
    TwoButtonPad pad;
    pad.Initialise();
    pad.SetAction(ACTIONTYPE_FIRE_1, &first, &second);

    // The second button joins in the third step without a new press, and the first leaves in the
    // fourth without a release. Only the fifth, with both up, gives "R", and it lasts one step.
    constexpr std::tuple<bool, bool, const char*> kSteps[] = {{true, false, "PH"}, {true, false, "H"},
                                                              {true, true, "H"},   {false, true, "H"},
                                                              {false, false, "R"}, {false, false, ""}};
    for (const auto& [firstDown, secondDown, expected] : kSteps)
    {
        // Both inputs are set in every step, even to the value they have: the second step repeats
        // the first, and that is what makes the "P" go away.
        first.SetButton(firstDown);
        second.SetButton(secondDown);
        EXPECT_EQ(Describe(pad, ACTIONTYPE_FIRE_1), expected);
        // Two buttons down still give 255; the values are not added up.
        EXPECT_EQ(pad.GetActionValue(ACTIONTYPE_FIRE_1), firstDown || secondDown ? 255 : 0);
        EXPECT_EQ(Describe(pad, ACTIONTYPE_FIRE_2), "") << "it has no binding";
    }
}

TEST_F(Input, ThePointerIsTheMeanOfTwoSamplesOnTheScreenWithYUp)
{
    // The top left corner. The sample before it is the middle, (400, 300), so the first mean is
    // ((400 + 0) / 2, (300 + 600) / 2) = (200, 450), and the second has both samples in the
    // corner.
    m_host.SetRemote(0, {-1.0f, -1.0f});
    EXPECT_EQ(StepPointer(), std::pair(200, 450));
    EXPECT_EQ(StepPointer(), std::pair(0, 600));

    for (const auto& [x, y] : {std::pair(0, 0), {799, 599}, {123, 457}})
    {
        m_host.PointAt(x, y);
        // This result is dropped, because half of it still comes from the previous point.
        StepPointer();
        EXPECT_EQ(StepPointer(), std::pair(x, y));
    }
}

TEST_F(Input, EachButtonOfTheRemoteWorksItsActions)
{
    // One button, with the actions it must hold on the remote's pad and on the pointer. An action
    // missing from a list must not be held, so an empty list is a check too.
    struct Case
    {
        std::uint32_t button;
        std::vector<int> onPad;
        std::vector<int> onPointer;
    };
    const Case cases[] = {{WPAD_A, {5, 24, 25, 26, 27}, {4, 5, 24, 25, 26, 27, 36, 37}},
                          {WPAD_B, {10, 11, 12, 13, 23, 58}, {10, 11, 12, 13}},
                          {WPAD_UP, {18}, {0, 18}},
                          {WPAD_DOWN, {19}, {1, 19}},
                          {WPAD_LEFT, {14}, {}},
                          {WPAD_RIGHT, {21}, {}},
                          {WPAD_MINUS, {}, {7}},
                          {WPAD_PLUS, {}, {28}},
                          {WPAD_ONE, {}, {8, 9, 61}},
                          {WPAD_TWO, {59, 60, 61}, {}}};
    for (const Case& each : cases)
    {
        // In the bottom-left corner the pointer's own inputs are 0.
        m_host.SetRemote(0, {-1.0f, 1.0f, each.button});
        // After a single frame the mean would still contain the middle of the screen, and the
        // pointer's own inputs would not be 0.
        RunFrames(2);
        EXPECT_THAT(GetHeldActions(GetPad(0)), ElementsAreArray(each.onPad)) << each.button;
        EXPECT_THAT(GetHeldActions(GetPointer()), ElementsAreArray(each.onPointer)) << each.button;
    }
}

TEST_F(Input, ARemoteThatGoesKeepsItsInputsAndLosesItsState)
{
    m_host.PressButtons(WPAD_A);
    RunFrames(2);
    EXPECT_EQ(GetPad(0).GetPadState(), PADSTATE_READY);
    EXPECT_EQ(GetPad(1).GetPadState(), PADSTATE_NOT_CONNECTED);

    m_host.SetRemoteConnected(0, false);
    // The remote is gone, yet its fire action stays held and no release is reported. Only the
    // pad's state and the raw buttons show the loss.
    RunFrames(2);
    EXPECT_EQ(GetPad(0).GetPadState(), PADSTATE_NOT_CONNECTED);
    EXPECT_EQ(Describe(GetPad(0), ACTIONTYPE_FIRE_1), "H");
    EXPECT_EQ(InputSystemWII::GetRawButtons(), 0u);
}

TEST_F(Input, APadPluggedInLaterIsFoundAndItsStickHasADeadZone)
{
    // The controller of a slot exists before anything is plugged in, so this reference serves for
    // the whole test.
    Pad& pad = GetPad(kFirstPortSlot + 2);
    RunFrames(1);
    EXPECT_EQ(pad.GetPadState(), PADSTATE_NOT_CONNECTED);

    // A stick at 20 is still at rest, even on both axes at once, and 21 is the first value that
    // counts. The last case leaves the stick alone and holds the actions of two buttons together.
    const std::pair<Console::PadState, std::vector<int>> cases[] = {{{true, 0, 20, -20}, {}},
                                                                    {{true, 0, 21, 0}, {3, 14}},
                                                                    {{true, 0, 0, 21}, {0, 12}},
                                                                    {{true, 0, 0, -21}, {1, 13}},
                                                                    {{true, PAD_A | PAD_X}, {4, 7, 16, 44, 46}}};
    for (const auto& [state, actions] : cases)
    {
        // Each case replaces the whole state, so an action left over from the case before would
        // show up in the list.
        m_host.SetPad(2, state);
        RunFrames(1);
        EXPECT_EQ(pad.GetPadState(), PADSTATE_READY);
        EXPECT_THAT(GetHeldActions(pad), ElementsAreArray(actions));
    }
}
