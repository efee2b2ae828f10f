/*
 * Tests the pools that lend out particle effects, flights and bonus texts, mostly for what happens
 * when places run short. The tests play effects through a pool, move time on or work its queue,
 * and then look at the effect manager, the objects or the record of sounds. The last test needs no
 * pool and compares caption colours with the HUD colours of the themes.
 */
#include "Game/Helpers.h"
#include "Tests/Support/Slots.h"
#include "Tests/Table/Fixtures/TableTest.h"

namespace
{
class EffectPools : public ObjectTest
{
protected:
    static bool IsRunning(int handle) { return EffectManager::GetInstance().IsEffectActive(handle); }

    int PlayParticles(std::uint32_t milliseconds, EffectQueue* queue = nullptr)
    {
        return m_particles.SetParticleEffect(m_frame, Time(milliseconds), PARTICLEEFFECT_BURST, COLOUR_RED, queue);
    }

    /// Returns how many of the texts were taken, each of which blips.
    int PlayTexts(int count, EGameEffectID renderId)
    {
        // Earlier blips are thrown away, so that the size below counts this call's texts alone.
        TakeSounds();
        for (int i = 0; i < count; ++i)
            m_texts.Play(Vec3(), L"125", renderId, THEME_SPACE);
        return static_cast<int>(TakeSounds().size());
    }

    GFX::Frame m_frame;
    ParticlePool m_particles;
    BonusTextPool m_texts;
};

TEST_F(EffectPools, ParticlesRunForFourThirdsOfTheirTime)
{
    // 900 ms times 4/3 is 1200 ms: still running one step short of that, over at it.
    const int handle = PlayParticles(900);
    StepEffects(StepsIn(1200) - 1);
    EXPECT_TRUE(IsRunning(handle));
    StepEffects(1);
    EXPECT_FALSE(IsRunning(handle));
}

TEST_F(EffectPools, AFullParticlePoolCutsShortTheOneNearestItsEndButNotOneThatIsQueued)
{
    // The queued effect has the shortest time, 30 ms, yet must be passed over. The loop fills the
    // other places, and as `i` starts at 1, the 600 ms effect is handles[4], the one that gives
    // way.
    EffectQueue queue;
    EXPECT_EQ(PlayParticles(30, &queue), kNoHandle);
    std::vector<int> handles;
    for (int i = 1; i < ParticlePool::kSize; ++i)
        handles.push_back(PlayParticles(i == 5 ? 600 : 900));

    EXPECT_TRUE(IsRunning(PlayParticles(9000)));
    EXPECT_FALSE(IsRunning(handles[4]));
    EXPECT_EQ(std::ranges::count_if(handles, IsRunning), ParticlePool::kSize - 2);

    // Had the queued effect's place gone to the 9000 ms one, the queue would still be active after
    // these few steps.
    queue.Start();
    queue.Update();
    StepEffects(4);
    queue.Update();
    EXPECT_FALSE(queue.IsActive()) << "the queued effect is still the short one";
}

TEST_F(EffectPools, AQueuedFlightWaitsForItsQueueAndIsNotTakenMeanwhile)
{
    MovePool moves;
    const auto queued = MakeBean(BEANTYPE_RED);
    const auto other = MakeBean(BEANTYPE_RED);
    moves.QueueObjectMoveEffect(*queued, {.target = {100.0f, 0.0f, 0.0f}});
    moves.SetObjectMoveEffect(*other, {.target = {0.0f, 100.0f, 0.0f}});
    StepEffects(StepsIn(1000));
    EXPECT_THAT(queued->GetLocalPosition(), IsAt(0.0f, 0.0f));
    EXPECT_THAT(other->GetLocalPosition(), IsAt(0.0f, 100.0f));
    EXPECT_FALSE(moves.HasMoveEffectPlaying());

    moves.GetQueue().Start();
    moves.GetQueue().Update();
    StepEffects(StepsIn(1000));
    EXPECT_THAT(queued->GetLocalPosition(), IsAt(100.0f, 0.0f));
}

TEST_F(EffectPools, TextsAreDroppedOnlyWhileAllAreReallyInUse)
{
    {
        // With no effect slot free these texts cannot start; if they kept their places, fewer than
        // kSize would be taken below.
        const BusyEffects busy;
        PlayTexts(BonusTextPool::kSize, GAMEEFFECT_TABLE);
    }
    EXPECT_EQ(PlayTexts(60, GAMEEFFECT_SCREEN), BonusTextPool::kSize) << "after texts that could not start";
    m_texts.GetQueue().Clear();
    EXPECT_EQ(PlayTexts(60, GAMEEFFECT_SCREEN), BonusTextPool::kSize) << "after texts that the queue dropped";
}

TEST(CaptionColour, IsBrightAndOfTheHueOfItsTheme)
{
    // The hue as an angle, which does not change with brightness: pure red gives 0 and pure green
    // 120 degrees.
    const auto getHue = [](float red, float green, float blue) {
        return std::atan2(std::sqrt(3.0f) * (green - blue), 2.0f * red - green - blue);
    };
    for (int index = 0; index < kNumThemes; ++index)
    {
        SCOPED_TRACE(index);
        const Colour& hud = Helper_GetThemeHudColour(static_cast<ETableTheme>(index));
        const Vec3 tint = GetCaptionColour(static_cast<ETableTheme>(index));
        EXPECT_NEAR(getHue(tint.x(), tint.y(), tint.z()), getHue(hud.GetRed(), hud.GetGreen(), hud.GetBlue()), 1e-3f);
        EXPECT_NEAR(Vec3::dotProduct(tint, {0.3f, 0.59f, 0.11f}), 0.7f, 0.02f);
        EXPECT_LE(std::max({tint.x(), tint.y(), tint.z()}), 1.0001f);
    }
}
} // namespace
