/*
 * Turns the command line into a list of levels, brings a single game to its main menu on a freshly
 * prepared save, and hands both to one of the two reports. The reports play in forked copies, so
 * the game goes through its start-up once and each copy sets out from that menu. The exit status
 * is 0 when the report returns true, 1 when it does not or the menu was not reached, and 2 for
 * arguments that cannot be used.
 */
#include "Tools/Autoplay/Reports.h"
#include "Tools/Common/TemporaryFolder.h"
#include "Tools/Playtest/Navigator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

constexpr const char* kUsage = R"(usage: autoplay [--difficulty] [--jobs N] [--disc DIR] [FILTER...]
Plays every table and minigame for gold, and fails unless all get it.
With --difficulty, shows how a player who shoots at random fares at the arcade tables.
A filter chooses others: SPACE/2, SPACE/CH4_2, MINIGAME/SPACE, SPACE, SPACE/ARCADE, SPACE/CH1, ARCADE, CH2, MINIGAME.
CH1 is letters, CH2 grand master and CH4 destroy.
)";

struct Arguments
{
    bool difficulty = false;
    // The library may answer 0 when it cannot tell the number of threads, and 0 would be refused
    // as a job count.
    int processes = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    Playtest::Options options;
    std::vector<Level> levels;
};

/// Returns whether the filter matched any.
bool AddLevels(std::vector<Level>& levels, std::string_view filter)
{
    const std::size_t before = levels.size();
    std::ranges::copy_if(Level::ListAll(), std::back_inserter(levels),
                         [filter](const Level& level) { return level.Matches(filter); });
    return levels.size() > before;
}

std::optional<Arguments> ParseArguments(std::span<char*> words)
{
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        const std::string_view word = words[i];
        // An option that lacks its value, such as a final --jobs, falls through and is tried as a
        // filter.
        const bool hasValue = i + 1 < words.size();
        if (word == "--difficulty")
            arguments.difficulty = true;
        else if (word == "--jobs" && hasValue)
            arguments.processes = std::atoi(words[++i]);
        else if (word == "--disc" && hasValue)
            arguments.options.discFolder = words[++i];
        else if (!AddLevels(arguments.levels, word))
            return std::nullopt;
    }

    if (arguments.levels.empty() && arguments.difficulty)
        AddLevels(arguments.levels, "ARCADE");
    else if (arguments.levels.empty())
        arguments.levels = Level::ListAll();
    // atoi gives 0 for a word that is no number, so that is turned away here together with 0 and
    // negative counts.
    return arguments.processes > 0 ? std::optional(arguments) : std::nullopt;
}
} // namespace

int main(int argc, char** argv)
{
    std::optional<Arguments> arguments = ParseArguments(std::span(argv, argc).subspan(1));
    if (!arguments)
    {
        std::fputs(kUsage, stderr);
        return kBadUsage;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // Declared before the game, so it is destroyed after it.
    const TemporaryFolder saveFolder;
    arguments->options.saveFolder = saveFolder.GetPath();
    Navigator::PrepareSave(saveFolder.GetPath(), Navigator::MakeOpenProfile());
    Playtest game(arguments->options);
    if (!Navigator(game).GoToMenu())
    {
        std::fputs("autoplay: the game did not reach its main menu\n", stderr);
        return kFailed;
    }

    const auto report = arguments->difficulty ? ReportDifficulty : ReportMedals;
    return report(game, arguments->levels, arguments->processes) ? 0 : kFailed;
}
