/*
 * Plays a turn to its end, either by planning or at random. For a planned table, whole turns are
 * rehearsed in copies of the process, each alternating between a search for a shot and firing it,
 * and the best is then repeated shot by shot in the real game. That works only because the same
 * shots give the same turn. Minigames are left to Stabber and are not rehearsed here.
 */
#include "Tools/Autoplay/Autoplayer.h"

#include "Engine/Core/FArray.h"
#include "Tools/Autoplay/Dice.h"
#include "Tools/Autoplay/Gunner.h"
#include "Tools/Autoplay/ProcessCopy.h"
#include "Tools/Autoplay/ShotSearch.h"
#include "Tools/Autoplay/Stabber.h"
#include "Tools/Playtest/Playtest.h"

#include <iterator>

namespace
{
// Also the distance between the seeds of two rehearsals: the first uses 0 to 63, the second 64 to
// 127, so no seed is used twice.
constexpr int kMaxShots = 64;
/// After so many shots a rehearsal settles for any medal.
constexpr int kMaxShotsForGold = 40;
constexpr int kMaxRehearsals = 6;
/// Each rehearsal tries this many more shots for each bean than the last did.
constexpr int kBreadthStep = 250;
// Taken in turn, so six rehearsals use 1, 2, 0.5, 1, 2, 0.5, while the breadth grows from 250 to
// 1500.
constexpr float kThrifts[] = {1.0f, 2.0f, 0.5f};

/// A turn as it was played in a copy of the game. The same shots give the same turn in the original.
struct Rehearsal
{
    FArray<Shot, kMaxShots> shots;
    ETableResult result = TABLERESULT_UNDECIDED;
};

Rehearsal Rehearse(Gunner& gunner, Ambition ambition, int number)
{
    SearchSettings settings{.ambition = ambition,
                            .breadth = kBreadthStep * (number + 1),
                            .thrift = kThrifts[number % std::size(kThrifts)],
                            .seed = static_cast<unsigned>(number * kMaxShots)};
    Rehearsal rehearsal;
    for (; gunner.AwaitCannon() && !rehearsal.shots.IsFull(); ++settings.seed)
    {
        // Equality is enough, since the list grows by one each round and the lowered ambition
        // stays for the rest of the rehearsal.
        if (ambition == Ambition::Gold && rehearsal.shots.GetSize() == kMaxShotsForGold)
            settings.ambition = Ambition::Win;
        const Shot shot = FindShot(gunner.GetTable(), settings);
        rehearsal.shots.Append(shot);
        gunner.Fire(shot);
    }
    rehearsal.result = gunner.GetResult();
    return rehearsal;
}

/// Higher is better, and all results that satisfy the ambition are alike.
int Rank(ETableResult result, Ambition ambition)
{
    const bool won = GetMedal(result) != LOCKSTATE_LOCKED;
    if (ambition == Ambition::Lose)
        return result == TABLERESULT_FAILED_HOPPER ? TABLERESULT_GOLD : TABLERESULT_NOMEDAL;
    if (!won)
        return TABLERESULT_NOMEDAL;
    // For gold the result itself is the rank, which relies on ETableResult putting better medals
    // higher.
    return ambition == Ambition::Win ? TABLERESULT_GOLD : result;
}

ETableResult PlayTable(Playtest& game, Ambition ambition)
{
    Gunner gunner(game);
    Rehearsal best;
    for (int number = 0; number < kMaxRehearsals && Rank(best.result, ambition) < TABLERESULT_GOLD; ++number)
    {
        // The gunner fires in the copy only; what comes back is the returned list of shots and its
        // result.
        const Rehearsal rehearsal = Imagine([&] { return Rehearse(gunner, ambition, number); });
        // A tie goes to the later rehearsal, which searched more broadly.
        if (Rank(rehearsal.result, ambition) >= Rank(best.result, ambition))
            best = rehearsal;
    }

    // AwaitCannon has to come first in the condition: it also runs after the last shot, which lets
    // the turn be decided before the result is read.
    for (int i = 0; gunner.AwaitCannon() && i < best.shots.GetSize(); ++i)
        gunner.Fire(best.shots[i]);
    return gunner.GetResult();
}

ETableResult PlayTableAtRandom(Playtest& game, Dice& dice)
{
    Gunner gunner(game);
    // Braces evaluate from left to right, so the aim is always rolled before the power and a seed
    // gives the same turn everywhere. Powers count from 1.
    while (gunner.AwaitCannon())
        gunner.Fire({false, dice.Roll(Shot::kNumAims), 1 + dice.Roll(Shot::kNumPowers), std::nullopt});
    return gunner.GetResult();
}

bool IsMinigame()
{
    return Playtest::GetState() == GAMESTATE_MINIGAME;
}
} // namespace

ETableResult Autoplay(Playtest& game, Ambition ambition)
{
    if (!IsMinigame())
        return PlayTable(game, ambition);
    Stabber stabber(game);
    return ambition == Ambition::Lose ? stabber.Watch() : stabber.PlayCarefully();
}

ETableResult PlayAtRandom(Playtest& game, unsigned seed)
{
    Dice dice(seed);
    return IsMinigame() ? Stabber(game).PlayHastily(dice) : PlayTableAtRandom(game, dice);
}
