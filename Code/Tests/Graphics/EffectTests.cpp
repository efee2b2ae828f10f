/*
 * Tests effects, the two kinds of queue that start them and the particle effect by moving time on
 * 15 ms at a time. A NamedEffect adds its letter to a shared string instead of drawing, so a test
 * can compare a whole timeline such as "aa.bb." at once. The particle tests move the host's clock,
 * the effect manager and the animation system together, then look at the particles or at pixels.
 * The manager is one instance shared by the tests, so an effect has to give up its slot when it is
 * destroyed.
 */
#include "Engine/Animation/AnimPulse.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Maths.h"
#include "Engine/Effects/EffectActiveQueue.h"
#include "Engine/Effects/EffectManager.h"
#include "Engine/Effects/EffectQueue.h"
#include "Engine/Effects/ParticleEffect.h"
#include "Tests/Graphics/Fixtures/GraphicsTest.h"
#include "Tests/Support/Slots.h"

#include <algorithm>
#include <chrono>

namespace
{
constexpr Time kStep{15};

/// Lasts two steps, and writes its name down when it is drawn.
class NamedEffect : public Effect
{
public:
    NamedEffect(char name, std::string& drawn, int renderId = 0) : m_name(name), m_drawn(drawn)
    {
        Initialise({{.duration = Time(30)}, renderId});
    }

    void Render(GFX::Renderer&) override { m_drawn += m_name; }

private:
    char m_name;
    std::string& m_drawn;
};

class EffectTest : public testing::Test
{
protected:
    /// What is on the screen at each step, with a dot for nothing.
    template <typename Queue>
    std::string Play(Queue& queue, int steps)
    {
        std::string timeline;
        for (int step = 0; step < steps; ++step)
        {
            // The manager goes first, so an effect that the queue starts in this step is drawn at
            // age 0. It is drawn again at 15 ms and is over at 30, which makes two letters. With
            // the queue updated first there would be only one.
            m_manager.Update(kStep);
            queue.Update();
            const std::string drawn = Render(0);
            timeline += drawn.empty() ? "." : drawn;
        }
        return timeline;
    }

    std::string Render(int renderId)
    {
        GFX::Renderer renderer;
        m_manager.RenderID(renderer, renderId);
        // Empties the string while returning it, so each call reports only its own letters.
        return std::exchange(m_drawn, {});
    }

    EffectManager& m_manager = EffectManager::GetInstance();
    // Declared before the effects because they hold a reference to it. Members are destroyed in
    // reverse order, so it outlives them.
    std::string m_drawn;
    NamedEffect m_a{'a', m_drawn};
    NamedEffect m_b{'b', m_drawn};
    NamedEffect m_c{'c', m_drawn};
};

class ParticleTest : public GraphicsTest
{
protected:
    ParticleTest()
    {
        m_parent.SetLocalPosition(400, 300, 0);
        m_settings.duration = Time(3000);
        m_settings.parent = &m_parent;
        m_settings.textures = {AddTexture("RED", 10, 10, COLOUR_RED), AddTexture("BLUE", 10, 10, COLOUR_BLUE)};
        m_settings.particleLifetime = Time(300);
        m_settings.emissionInterval = Time(200);
    }

    void Start()
    {
        // Initialises at every start, so that settings changed by a test after the constructor are
        // used.
        m_effect.Initialise(m_settings);
        m_effect.SetHandle(EffectManager::GetInstance().StartEffect(m_effect));
    }

    void Step()
    {
        // The clock and both systems move by the same 15 ms. The animations come after the
        // manager, so a particle launched in this step is already one step old at its end.
        m_host.Sleep(std::chrono::duration_cast<Console::Ticks>(std::chrono::milliseconds(kStep.GetTime())));
        EffectManager::GetInstance().Update(kStep);
        AnimationSystem::GetInstance().Update(kStep);
    }

    /// Leaves the first particle one step old.
    const Particle& LaunchFirst()
    {
        Start();
        // The first launch is due at 200 ms: 13 steps make 195 and the 14th makes 210. The count
        // is taken before each step, so an early launch fails here.
        for (int step = 0; step < 14; ++step)
        {
            EXPECT_EQ(CountAlive(), 0);
            Step();
        }
        return m_effect.GetParticles()[0];
    }

    int CountAlive() const { return std::ranges::count_if(m_effect.GetParticles(), &Particle::IsActive); }

    int CountMostAlive()
    {
        int most = 0;
        for (Start(); m_effect.IsActive(); Step())
            most = std::max(most, CountAlive());
        return most;
    }

    GFX::Frame m_parent;
    ParticleEffect::ParticleEffectSettings m_settings;
    ParticleEffect m_effect;
};
} // namespace

TEST_F(EffectTest, DrawsEachGroupInSlotOrderUntilItsEffectsFinish)
{
    NamedEffect caption('x', m_drawn, 1);
    EXPECT_TRUE(m_a.IsPending());
    const int first = m_manager.StartEffect(m_a);
    EXPECT_FALSE(m_a.IsPending());
    m_manager.Update(kStep);
    EXPECT_EQ(m_a.GetTimeLambda(), 0.5f);
    m_manager.StartEffect(caption);
    m_manager.StartEffect(m_b);
    EXPECT_EQ(Render(0), "ab");
    EXPECT_EQ(Render(1), "x");

    m_manager.Update(kStep);
    // The 30 ms of 'a' are over, so 'c' takes its slot, the first one, and is drawn before 'b'
    // although it started later. The old handle must not match the newcomer.
    m_manager.StartEffect(m_c);
    EXPECT_FALSE(m_manager.IsEffectActive(first));
    EXPECT_EQ(Render(0), "cb");
}

TEST_F(EffectTest, HoldsThirtyTwoAndForgetsThoseThatAreDestroyed)
{
    // Held by pointer so that all 32 can be destroyed halfway through the test, which has to free
    // their slots.
    auto crowd = std::make_unique<std::array<Effect, 32>>();
    for (Effect& effect : *crowd)
    {
        effect.Initialise({{.duration = kInfiniteTime}});
        ASSERT_NE(m_manager.StartEffect(effect), kNoHandle);
    }
    EXPECT_EQ(m_manager.StartEffect(m_a), kNoHandle);

    // A queue waits for room.
    EffectActiveQueue queue;
    queue.AddEffectToQueue(m_a);
    EXPECT_EQ(Play(queue, 2), "..");
    crowd.reset();
    EXPECT_EQ(Play(queue, 3), "aa.");
}

TEST_F(EffectTest, AQueuePlaysItsListAgainAndAgain)
{
    EffectQueue queue;
    queue.Start();
    EXPECT_EQ(Play(queue, 1), ".");
    EXPECT_FALSE(queue.IsActive());

    queue.AddEffectToQueue(m_a);
    queue.AddEffectToQueue(m_b);
    EXPECT_EQ(Play(queue, 1), ".");
    queue.Start();
    // 'b' begins in the same step in which 'a' ends, so no dot separates them. The list is kept,
    // which is why the next Start plays 'a' again.
    EXPECT_EQ(Play(queue, 5), "aabb.");
    EXPECT_FALSE(queue.IsActive());

    queue.Start();
    EXPECT_EQ(Play(queue, 1), "a");
    // Clear drops 'b' but lets 'a' finish its second step. Terminate, further down, cuts 'c' off
    // after its first.
    queue.Clear();
    EXPECT_EQ(Play(queue, 2), "a.");

    queue.AddEffectToQueue(m_c);
    queue.Start();
    EXPECT_EQ(Play(queue, 1), "c");
    queue.Terminate();
    EXPECT_EQ(Play(queue, 1), ".");
}

TEST_F(EffectTest, AnActiveQueuePlaysEachEntryOnceWithAStepBetween)
{
    EffectActiveQueue queue;
    const auto fill = [&] {
        for (Effect* effect : {&m_a, &m_b, &m_c})
            queue.AddEffectToQueue(*effect);
    };
    fill();
    EXPECT_EQ(Play(queue, 9), "aa.bb.cc.");
    EXPECT_TRUE(queue.IsEmpty());

    // Taking out the entry that is playing costs the next one nothing.
    fill();
    EXPECT_EQ(Play(queue, 2), "aa");
    EXPECT_TRUE(queue.RemoveEffectFromQueue(queue.Find(m_a)));
    EXPECT_FALSE(queue.RemoveEffectFromQueue(queue.Find(m_a)));
    // Had 'a' been left in the queue, this step would be the dot that follows "aa".
    EXPECT_EQ(Play(queue, 1), "b");

    queue.Clear();
    EXPECT_EQ(Play(queue, 2), "..");
}

TEST_F(ParticleTest, AParticleStartsAtTheParentThenFallsFadesAndShrinks)
{
    m_settings.scaling = Particle::PARTICLESCALING_FROM_SMALL;
    const Particle& particle = LaunchFirst();
    Draw([&] { m_effect.Render(m_renderer); });
    // One step of a 300 ms life has passed, so the alpha is 255 * 285 / 300, cut to 242, over
    // black.
    EXPECT_EQ(GetPixel(400, 299), Colour(242, 0, 0, 255));

    // The parent only gives the starting point: the particle must stay at x = 400 after this move.
    m_parent.SetLocalPosition(0, 0, 0);
    for (int step = 1; step < 15; ++step)
        Step();
    // The numbers fit a start from rest that gains 10 of speed per step: 15 steps give 150, and
    // the fall is 10 * (1 + ... + 15) * 0.015 = 18. At 225 of 300 ms a quarter of the alpha is
    // left, 63.
    EXPECT_NEAR(particle.GetSpeed(), 150.0f, 0.01f);
    EXPECT_NEAR(particle.GetFrame().GetWorldPosition().x(), 400.0f, 0.01f);
    EXPECT_NEAR(particle.GetFrame().GetWorldPosition().y(), 300.0f - 18.0f, 0.01f);
    EXPECT_EQ(particle.GetSprite().GetColour().GetAlpha(), 63);
    EXPECT_FLOAT_EQ(particle.GetSprite().GetVerticalScale(), 0.8f);
    EXPECT_EQ(particle.GetSprite().GetTexture(), m_settings.textures[1]);
}

TEST_F(ParticleTest, LaunchesUpwardsWithinTheSpreadAndSpeeds)
{
    m_settings.spread = kPi / 4;
    m_settings.minSpeed = 200;
    m_settings.maxSpeed = 500;
    int leftwards = 0;
    for (int launch = 0; launch < 20; ++launch)
    {
        m_effect.Terminate();
        const Particle& particle = LaunchFirst();
        // Adding back the 10 lost to one step of falling restores the launch velocity. Within 45
        // degrees of straight up, its y is at least as large as its x in either direction.
        const Vec3 velocity = particle.GetDirection() * particle.GetSpeed() + Vec3(0, 10, 0);
        EXPECT_GE(velocity.y(), std::abs(velocity.x()));
        EXPECT_NEAR(velocity.magnitude(), 350.0f, 150.01f);
        leftwards += velocity.x() < 0.0f;
    }
    // Accepts 3 to 17 of the 20 launches. Fair coin tosses would fall outside that about 4 times
    // in 10,000.
    EXPECT_NEAR(leftwards, 10, 7);
}

TEST_F(ParticleTest, ReusesItsFiveParticlesAndGivesTheirAnimationsBack)
{
    // A life of 300 ms with a launch every 200 lets two particles overlap. 600 ms with one every
    // 100 would need six, but the effect has only five.
    EXPECT_EQ(CountMostAlive(), 2);
    m_settings.particleLifetime = Time(600);
    m_settings.emissionInterval = Time(100);
    EXPECT_EQ(CountMostAlive(), 5);

    EXPECT_EQ(CountRunningAnimations(), 0);
}
