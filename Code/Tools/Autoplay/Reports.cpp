/*
 * Plays levels in forked copies of a game that waits at its main menu, and prints a line for each.
 * ReportMedals gives a level one job, played by the autoplayer; ReportDifficulty gives it kLoads
 * jobs, each of which starts the level once and plays kGamesPerLoad random games from that same
 * start. The `play` lambdas run in the copies, while `print` and `collect` run in the parent in
 * job order, so the totals can be kept in plain local variables.
 */
#include "Tools/Autoplay/Reports.h"

#include "Engine/Core/Random.h"
#include "Table/GameObjectTableBase.h"
#include "Tools/Autoplay/Autoplayer.h"
#include "Tools/Autoplay/ProcessCopy.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace
{
/// A shuffled hopper keeps its order until the table is loaded again, so the games are spread over several loads.
constexpr int kLoads = 5;
constexpr int kGamesPerLoad = 20;
constexpr int kMedian = 50;
constexpr int kUpper = 90;

using Records = std::vector<Level::Record>;
using RecordsOfLoad = std::array<Level::Record, kGamesPerLoad>;

const char* GetMedalName(ETableResult result)
{
    switch (result)
    {
    case TABLERESULT_GOLD:
        return "GOLD";
    case TABLERESULT_SILVER:
        return "SILVER";
    case TABLERESULT_BRONZE:
        return "BRONZE";
    default:
        return "NONE";
    }
}

void PrintFailure(const Level& level)
{
    std::printf("%-21s NONE    could not be played\n", level.GetName().c_str());
}

/// Ends the copy of the game if the level will not start.
void StartInCopy(Playtest& game, const Level& level)
{
    if (!level.Start(game))
        std::_Exit(EXIT_FAILURE);
}

// Load 2 plays with seeds 40 to 59, so no two games of a level share a seed, and each run uses the
// same ones.
RecordsOfLoad PlayLoadAtRandom(Playtest& game, const Level& level, int load)
{
    Random().SetSeed(load);
    StartInCopy(game, level);

    RecordsOfLoad records;
    for (unsigned seed = load * kGamesPerLoad; Level::Record & record : records)
    {
        // Each game runs in a further copy, so the next one finds the level as freshly started.
        // Should one die, Imagine aborts this copy too, and the whole load goes without an answer.
        record = Imagine([&] { return level.Play(game, [&] { return PlayAtRandom(game, seed); }); });
        ++seed;
    }
    return records;
}

bool IsWin(const Level::Record& record)
{
    return GetMedal(record.result) != LOCKSTATE_LOCKED;
}

// Sorts its own copy by the one field, so the columns of a line may come from different games. Of
// 100 records, 90 picks index 90; of 7, 50 picks index 3. The percent has to stay below 100, or
// the index runs past the end.
int GetPercentile(Records records, int Level::Record::*field, int percent)
{
    std::ranges::sort(records, {}, field);
    return records.empty() ? 0 : records[records.size() * percent / 100].*field;
}

// Rounds down: 2 of 3 gives 66. The records must not be empty, as their number is the divisor.
template <typename Test>
int GetPercentage(const Records& records, Test test)
{
    return static_cast<int>(100 * std::ranges::count_if(records, test) / std::ssize(records));
}

void PrintDifficultyHeading()
{
    std::printf("%d games each. Beans, scores and seconds are those of the games won (of all, if none was),\n"
                "at the percentiles given. A game that runs out of time has usually met a pocket that traps a bean.\n",
                kLoads * kGamesPerLoad);
    // The widths pair with those in PrintDifficulty. The nine characters of "timed out" overrun
    // their 8, which matches a number of 8 plus its percent sign.
    std::printf("%-21s %5s %5s %8s | %5s %4s %4s | %7s %7s %7s | %4s %4s %4s %4s\n", "", "won", "gold", "timed out",
                "beans", "50", "90", "SCORE", "50", "90", "TIME", "10", "50", "90");
}

void PrintDifficulty(const Level& level, const Records& all)
{
    Records sample = all;
    if (std::ranges::any_of(all, IsWin))
        std::erase_if(sample, std::not_fn(IsWin));

    const auto share = [&all](ETableResult result) {
        return GetPercentage(all, [result](const Level::Record& record) { return record.result == result; });
    };
    const auto at = [&sample](int Level::Record::*field, int percent) { return GetPercentile(sample, field, percent); };
    using Record = Level::Record;
    // The beans given and the targets belong to the level, so the first record speaks for all;
    // `all` must therefore hold at least one.
    std::printf("%-21s %4d%% %4d%% %8d%% | %5d %4d %4d | %7d %7d %7d | %4d %4d %4d %4d\n", level.GetName().c_str(),
                GetPercentage(all, IsWin), share(TABLERESULT_GOLD), share(TABLERESULT_FAILED_TIME), all[0].beansGiven,
                at(&Record::beansUsed, kMedian), at(&Record::beansUsed, kUpper), all[0].scoreTarget,
                at(&Record::score, kMedian), at(&Record::score, kUpper), all[0].secondsTarget,
                at(&Record::seconds, 100 - kUpper), at(&Record::seconds, kMedian), at(&Record::seconds, kUpper));
}
} // namespace

bool ReportMedals(Playtest& game, std::span<const Level> levels, int processes)
{
    const auto play = [&](int index) {
        StartInCopy(game, levels[index]);
        return levels[index].Play(game, [&] { return Autoplay(game, Ambition::Gold); });
    };

    int golds = 0;
    const auto print = [&](int index, const std::optional<Level::Record>& record) {
        if (!record)
            return PrintFailure(levels[index]);
        golds += record->result == TABLERESULT_GOLD ? 1 : 0;
        std::printf("%-21s %-6s %3d beans %7d points %4d s\n", levels[index].GetName().c_str(),
                    GetMedalName(record->result), record->beansUsed, record->score, record->seconds);
    };

    const auto count = static_cast<int>(levels.size());
    ForEachInCopy<Level::Record>(count, processes, play, print);
    std::printf("%d of %d won with gold\n", golds, count);
    return golds == count;
}

bool ReportDifficulty(Playtest& game, std::span<const Level> levels, int processes)
{
    // A job number holds both parts: with 5 loads, job 13 is load 3 of level 2, counted from 0.
    const auto play = [&](int job) { return PlayLoadAtRandom(game, levels[job / kLoads], job % kLoads); };

    bool allPlayed = true;
    Records ofLevel;
    std::map<ETableTheme, Records> arcadeByTheme;
    const auto collect = [&](int job, const std::optional<RecordsOfLoad>& records) {
        if (records)
            ofLevel.insert(ofLevel.end(), records->begin(), records->end());
        // Jobs arrive in order, so the level is complete with its last load; until then its
        // records pile up in ofLevel.
        if (job % kLoads < kLoads - 1)
            return;

        const Level& level = levels[job / kLoads];
        const Records all = std::exchange(ofLevel, {});
        // One load that died leaves 80 of 100 games, and the level is reported as failed rather
        // than judged on fewer.
        if (std::ssize(all) < kLoads * kGamesPerLoad)
        {
            allPlayed = false;
            return PrintFailure(level);
        }
        PrintDifficulty(level, all);
        if (level.mode == GAMEMODE_ARCADE)
            std::ranges::copy(all, std::back_inserter(arcadeByTheme[level.theme]));
    };

    PrintDifficultyHeading();
    ForEachInCopy<RecordsOfLoad>(static_cast<int>(levels.size()) * kLoads, processes, play, collect);
    for (const auto& [theme, records] : arcadeByTheme)
        std::printf("%-21s %4d%%\n", GameObjectTableBase::GetThemeName(theme), GetPercentage(records, IsWin));
    return allPlayed;
}
