#include "Tests/Support/Slots.h"
#include "Tests/WholeGame/Fixtures/WholeGameTest.h"

// The sanitizer's own count of what is allocated. GCC ships the function without its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)

namespace
{
class Endurance : public WholeGameTest
{
protected:
    /// Both are left in the middle of play, with beans in the air and effects running.
    void PlayRound()
    {
        ASSERT_GETS_THERE(Go().OpenTable(GAMEMODE_DESTROYITEMS, THEME_SPORTS, 2) && Go().StartPlay());
        Shoot(330, 50);
        ASSERT_GETS_THERE(Go().QuitPlay());
        ASSERT_GETS_THERE(Go().OpenMinigame(THEME_SPORTS) && Go().StartPlay());
        Shoot(400, 5);
        ASSERT_GETS_THERE(Go().QuitPlay());
    }
};

TEST_F(Endurance, FiftyRoundsLeaveNoMoreBehindThanTheFirst)
{
    ASSERT_GETS_THERE(StartAtMenu());
    ASSERT_NO_FATAL_FAILURE(PlayRound());
    const int textures = Game().GetHost().GetLiveTextureCount();
    const int animations = CountRunningAnimations();
    const int effects = CountRunningEffects();
    const std::size_t memory = __sanitizer_get_current_allocated_bytes();

    for (int round = 2; round <= 50; ++round)
        ASSERT_NO_FATAL_FAILURE(PlayRound()) << "round " << round;

    // Pooled texts keep their last wording, which differs from round to round.
    constexpr std::size_t kSlack = 2048;
    EXPECT_LE(__sanitizer_get_current_allocated_bytes(), memory + kSlack);
    EXPECT_EQ(Game().GetHost().GetLiveTextureCount(), textures);
    EXPECT_EQ(CountRunningAnimations(), animations);
    EXPECT_EQ(CountRunningEffects(), effects);
}
} // namespace
