/*
 * Picks the cannon's next shot by trying many in the imagination. The possible shots are listed
 * and shuffled with the seeded dice, then taken from the front in rounds. For each one a Scout
 * foretells the outcome, a Judge turns the resulting standing into a cost, and the search keeps
 * the cheapest shot so far. The rounds end as soon as the best cost counts as progress, or after a
 * fixed number of them.
 */
#include "Tools/Autoplay/ShotSearch.h"

#include "Game/GameManager.h"
#include "Table/Table.h"
#include "Tools/Autoplay/Dice.h"
#include "Tools/Autoplay/Judge.h"
#include "Tools/Autoplay/ProcessCopy.h"
#include "Tools/Autoplay/Scout.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace
{
constexpr int kMaxRounds = 4;
constexpr int kShotsPerCatchTried = 32;
constexpr int kCatchAims[] = {401, 340, 460, 280, 520, 210, 590, 130, 670, 30, 770};
constexpr float kNever = std::numeric_limits<float>::max();

/// Straight up is left out, as the barrel never quite comes to rest there.
std::vector<Shot> ListShots(const Hopper& hopper, EGameMode mode, Dice& dice)
{
    constexpr int kStraightUp = Shot::kNumAims / 2;
    const EBeanType next = hopper.GetNextBean()->GetBeanType();
    const Ball* afterNext = hopper.GetBeanAfterNext();
    // Swapping two beans of the same type would only list the same shots twice.
    const bool swapMatters = IsCupMode(mode) && !IsBonusBean(next) && afterNext && afterNext->GetBeanType() != next;

    std::vector<Shot> shots;
    const auto add = [&](bool swap, EBeanType bean) {
        // A bonus bean starts at the highest power, so the loop runs once for it; other beans get
        // every power from 1 up.
        for (int power = IsBonusBean(bean) ? Shot::kNumPowers : 1; power <= Shot::kNumPowers; ++power)
            for (int aim = 0; aim < Shot::kNumAims; ++aim)
                if (aim != kStraightUp)
                    shots.push_back({swap, aim, power, std::nullopt});
    };
    add(false, next);
    if (swapMatters)
        add(true, afterNext->GetBeanType());

    // A Fisher-Yates shuffle, so that any first part of the list is a fair sample of aims, powers
    // and swaps.
    for (int i = static_cast<int>(shots.size()) - 1; i > 0; --i)
        std::swap(shots[i], shots[dice.Roll(i + 1)]);
    return shots;
}

/// The standing if the cannon had swallowed a bean that in fact got past it.
Standing SupposeCaught(const Scout::Forecast& forecast)
{
    // The forecast has counted the bean as used and as lost. A catch puts it back on the cannon,
    // so both counts go down by one again.
    Standing standing = forecast.standing;
    standing.Load(forecast.bean);
    --standing.beansUsed;
    --standing.beansLost;
    return standing;
}

class Search
{
public:
    Search(Table& table, EGameMode mode, const SearchSettings& settings)
        : m_scout(table, mode), m_judge(table, mode, settings.ambition, settings.thrift)
    {}

    /// Catches are only worked out for the few shots that would gain most by one.
    void TryShots(std::span<const Shot> shots)
    {
        std::vector<Candidate> worthCatching;
        for (const Shot& shot : shots)
        {
            if (const Scout::Forecast forecast = Try(shot); forecast.fate == Scout::Fate::Lost)
                worthCatching.push_back({shot, m_judge.GetCost(SupposeCaught(forecast))});
        }

        // The cheapest supposed catches come first, and one for every 32 shots of the round is
        // kept: 128 shots leave at most 4, and fewer than 32 leave none.
        std::ranges::stable_sort(worthCatching, {}, &Candidate::cost);
        worthCatching.resize(std::min(worthCatching.size(), shots.size() / kShotsPerCatchTried));
        for (const Candidate& candidate : worthCatching)
        {
            // Earlier catches may have lowered the best cost since the sorting, so this is asked
            // anew for each candidate.
            if (candidate.cost < m_best.cost)
                TryCatches(candidate.shot);
        }
    }

    bool HasFoundProgress() const { return m_judge.IsProgress(m_best.cost); }
    const Shot& GetBest() const { return m_best.shot; }

private:
    struct Candidate
    {
        Shot shot;
        float cost = kNever;
    };

    Scout::Forecast Try(const Shot& shot)
    {
        const Scout::Forecast forecast = m_scout.Foresee(shot);
        // A stuck shot costs as much as the initial best, and only a lower cost replaces that, so
        // it is never chosen.
        const float cost = forecast.fate == Scout::Fate::Stuck ? kNever : m_judge.GetCost(forecast.standing);
        if (cost < m_best.cost)
            m_best = {shot, cost};
        return forecast;
    }

    void TryCatches(Shot shot)
    {
        for (const int aim : kCatchAims)
        {
            shot.catchAim = aim;
            Try(shot);
        }
    }

    Scout m_scout;
    Judge m_judge;
    Candidate m_best;
};

Shot SearchTable(Table& table, const SearchSettings& settings)
{
    const EGameMode mode = GameManager::GetInstance().GetGameMode();
    Dice dice(settings.seed);
    const std::vector<Shot> shots = ListShots(table.GetHopper(), mode, dice);

    Search search(table, mode, settings);
    std::span<const Shot> untried = shots;
    // With a breadth of 100, up to 400 shots are tried. Once the list is used up, the count is 0
    // and the remaining rounds do nothing.
    for (int round = 0; round < kMaxRounds && !search.HasFoundProgress(); ++round)
    {
        const std::size_t count = std::min<std::size_t>(settings.breadth, untried.size());
        search.TryShots(untried.first(count));
        untried = untried.subspan(count);
    }
    return search.GetBest();
}
} // namespace

Shot FindShot(const Table& table, const SearchSettings& settings)
{
    // The copy's table is there to be spoilt.
    return Imagine([&] { return SearchTable(const_cast<Table&>(table), settings); });
}
