#include "Tests/WholeGame/Fixtures/WholeGameTest.h"
#include "Tools/Autoplay/Dice.h"
#include "Tools/Autoplay/Gunner.h"
#include "Tools/Autoplay/Level.h"
#include "Tools/Autoplay/ProcessCopy.h"
#include "Tools/Autoplay/Scout.h"

namespace
{
bool Agree(const Standing& a, const Standing& b)
{
    return a.hitsLeft == b.hitsLeft && a.lettersLeft == b.lettersLeft && a.cupsToFill == b.cupsToFill &&
           a.beansUsed == b.beansUsed && a.beansLost == b.beansLost;
}

class ScoutTest : public WholeGameTest, public testing::WithParamInterface<Level>
{};

/// A scout that has drifted from the table's rules only makes the search slow and unlucky, which nothing else shows.
TEST_P(ScoutTest, ForeseesWhatTheGameThenDoes)
{
    constexpr int kShots = 20;
    /// A box or a letter may appear during a flight, and the remote may be read a step late for a catch.
    constexpr int kSurprises = 2;

    ASSERT_GETS_THERE(StartAtMenu() && GetParam().Start(Game()));
    Gunner gunner(Game());
    ASSERT_TRUE(gunner.AwaitCannon());

    Dice dice(1);
    int agreed = 0;
    for (int i = 0; i < kShots; ++i)
    {
        const Shot shot{.swap = i % 3 == 0,
                        .aim = dice.Roll(Shot::kNumAims),
                        .power = Shot::kNumPowers - i % 4,
                        .catchAim = i % 2 == 0 ? std::optional(dice.Roll(Shot::kNumAims)) : std::nullopt};
        const Standing foreseen = Imagine(
            [&] { return Scout(const_cast<Table&>(gunner.GetTable()), GetParam().mode).Foresee(shot).standing; });
        const Standing played = Imagine([&] {
            gunner.Fire(shot);
            return Standing::Of(gunner.GetTable());
        });
        agreed += Agree(foreseen, played) ? 1 : 0;
    }
    EXPECT_GE(agreed, kShots - kSurprises);
}

INSTANTIATE_TEST_SUITE_P(Tables, ScoutTest,
                         testing::Values(Level{GAMEMODE_ARCADE, THEME_FACTORY, 4},
                                         Level{GAMEMODE_LETTERS, THEME_SPACE, 2},
                                         Level{GAMEMODE_DESTROYITEMS, THEME_HALLOWEEN, 3}));
} // namespace
