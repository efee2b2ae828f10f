/// The two play states among the real screens around them, worked through the remote alone.
#pragma once

#include "Play/GameStateMinigame.h"
#include "Play/GameStateTable.h"
#include "Tests/Support/ScreenTest.h"
#include "Tests/Support/TableText.h"

/// The way out of play ends at GAMESTATE_LOADING, which does nothing here; saving is switched off, but is passed
/// through.
class PlayTest : public ScreenTest
{
protected:
    PlayTest();

    /// Steps until the condition holds, and fails the test if it has not within a minute. Returns the number of steps.
    template <typename Condition>
    int WaitUntil(Condition condition)
    {
        constexpr int kMinute = 4000;
        int steps = 0;
        for (; !condition() && steps < kMinute; ++steps)
            Step();
        EXPECT_TRUE(condition()) << "in state " << GetState();
        return steps;
    }
    /// Waits for a screen, and lets it settle.
    void WaitFor(EGameState state);

    /// Holds a button of the pointing remote for that many steps, and runs the step in which it is let go.
    void Hold(EActionType action, int steps = 1);
    /// Makes a choice on the current screen, and runs only the step in which it is made.
    void Choose(std::initializer_list<EActionType> moves = {});

    /// Waits until play has been left, and says for where.
    struct Exit
    {
        EGameState loadTarget;
        bool saved;

        bool operator==(const Exit&) const = default;
    };
    Exit WaitForExit();
};
