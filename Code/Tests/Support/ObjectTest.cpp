/*
 * Drives a single game object through time, with a context and a random source of the test's own.
 * A step brings the effects and animations forward first, then the clock, and then the object,
 * which therefore sees the new time.
 */
#include "Tests/Support/ObjectTest.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Effects/EffectManager.h"
#include "Game/GameManager.h"

ObjectTest::ObjectTest()
{
    GameManager::GetInstance().Initialise();
    m_context.Initialise(Time(), m_random);
}

void ObjectTest::Step(GameObject& object, int steps, Time step)
{
    for (int i = 0; i < steps; ++i)
    {
        EffectManager::GetInstance().Update(step);
        AnimationSystem::GetInstance().Update(step);
        m_context.Update(m_context.GetCurrentTime() + step);
        object.Update(m_context);
    }
}

void ObjectTest::StepEffects(int steps)
{
    for (int i = 0; i < steps; ++i)
        EffectManager::GetInstance().Update(kStep);
}

void ObjectTest::Hit(PhysicsObject& object, EBeanType type)
{
    // One bean serves for each touch, and is set up afresh so that nothing carries over from the
    // last.
    m_hitter.Initialise(type, Vec3());
    object.ProcessCollision(m_hitter, m_context.GetCurrentTime());
}

std::unique_ptr<Ball> ObjectTest::MakeBean(EBeanType type)
{
    auto bean = std::make_unique<Ball>();
    bean->Initialise(type, Vec3());
    return bean;
}

const GFX::Sprite& ObjectTest::GetSprite(GameObject& object)
{
    // The object must be one that is drawn as a sprite, since the cast is not checked.
    return static_cast<GFX::RenderableSprite*>(object.GetRenderable())->GetSprite();
}

std::vector<EBeanType> ObjectTest::FireAll(Hopper& hopper)
{
    std::vector<EBeanType> fired;
    // The hopper returns null once it is empty, which ends the loop.
    while (const Ball* bean = hopper.PopBean())
        fired.push_back(bean->GetBeanType());
    return fired;
}
