/// Runs game objects in the game's 15 ms steps, without a disc.
#pragma once

#include "Engine/Core/Random.h"
#include "Game/GameContext.h"
#include "Table/Objects/Hopper.h"
#include "Tests/Support/ConsoleTest.h"

#include <gmock/gmock.h>
#include <memory>
#include <vector>

MATCHER_P2(IsAt, x, y, "")
{
    constexpr float kTolerance = 0.1f;
    *result_listener << "which is (" << arg.x() << ", " << arg.y() << ")";
    return std::abs(arg.x() - x) < kTolerance && std::abs(arg.y() - y) < kTolerance;
}

class ObjectTest : public ConsoleTest
{
protected:
    static constexpr Time kStep{15};

    /// The number of steps that it takes for this time to pass.
    static constexpr int StepsIn(int milliseconds) { return (milliseconds + 14) / 15; }

    ObjectTest();

    /// Runs the effects, the animations and the object, in the game's order.
    void Step(GameObject& object, int steps = 1, Time step = kStep);
    static void StepEffects(int steps);

    /// The number of steps after which the condition first holds; -1 if it has not within a minute.
    template <typename Condition>
    int StepUntil(GameObject& object, Condition condition)
    {
        for (int steps = 0; steps < StepsIn(60000); ++steps, Step(object))
            if (condition())
                return steps;
        return -1;
    }

    /// Touches the object with a bean.
    void Hit(PhysicsObject& object, EBeanType type = BEANTYPE_RED);

    static std::unique_ptr<Ball> MakeBean(EBeanType type);

    /// Empties the hopper, and returns the beans in the order of firing.
    static std::vector<EBeanType> FireAll(Hopper& hopper);

    static const GFX::Sprite& GetSprite(GameObject& object);

    Random m_random;
    GameContext m_context;

private:
    Ball m_hitter;
};
