/// disc-builder: turns the sources in Assets into the files that the game reads from its disc.

#include "Tools/DiscBuilder/Art/ArtJobs.h"
#include "Tools/DiscBuilder/Art/Preview.h"
#include "Tools/DiscBuilder/Audio/AudioJobs.h"
#include "Tools/DiscBuilder/Build/BuildDisc.h"
#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"
#include "Tools/DiscBuilder/Fonts/FontJobs.h"
#include "Tools/DiscBuilder/Tables/TableJobs.h"
#include "Tools/DiscBuilder/Text/TextJobs.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <set>

namespace fs = std::filesystem;
using namespace Disc;

namespace
{
constexpr std::string_view kUsage = R"(usage: disc-builder <disc folder> [--only <expression>]
       disc-builder --preview <source.svg> <picture.png> [name=value]... [--zoom <factor>]
       disc-builder --sheet <expression> <sheet.png> [--zoom <factor>]
An expression picks things by their paths on the disc.
)";

const fs::path kAssets = ZW_SOURCE_DIR "/Assets";

/// One for each kind of content. The slowest jobs come first, so that no core is left with one at the end.
constexpr std::array kPlanners = {
    PlanMusic, PlanSounds, PlanFonts, PlanArt, PlanTables, PlanTexts,
};

/// Takes `name value` out of the arguments.
std::optional<std::string> TakeOption(std::vector<std::string>& arguments, std::string_view name)
{
    const auto option = std::ranges::find(arguments, name);
    // Fewer than two left means that the name is absent or has no value after it. In the second
    // case it stays among the arguments.
    if (arguments.end() - option < 2)
        return std::nullopt;
    std::string value = option[1];
    arguments.erase(option, option + 2);
    return value;
}

bool Build(const fs::path& disc, const std::optional<std::string>& only)
{
    std::vector<Job> jobs;
    std::set<std::string> errors; // A family of pictures would repeat each fault of its source.
    for (const auto plan : kPlanners)
    {
        // A planner that throws adds a message but no jobs, and the others still get their turn,
        // so one run reports the faults of several kinds of content and builds the rest.
        try
        {
            std::ranges::move(plan(kAssets), std::back_inserter(jobs));
        } catch (const std::exception& error)
        {
            errors.insert(error.what());
        }
    }
    if (only)
        std::erase_if(jobs, [&](const Job& job) { return !Matches(*only, ToUpper(job.name)); });

    // The running program's own bytes serve as its version, so a rebuilt tool that differs gets
    // another number without anyone having to raise one.
    const std::string version = std::to_string(Fingerprint().Add(ReadFile("/proc/self/exe")).GetValue());
    // The last value is true only if no planner failed and no filter was given, since otherwise
    // `jobs` is just a part of what belongs on the disc.
    const BuildReport report = BuildDisc(jobs, {disc, version, errors.empty() && !only});
    errors.insert(report.errors.begin(), report.errors.end());
    for (const std::string& error : errors)
        std::cerr << error << '\n';
    if (report.jobsRun > 0)
        std::cout << "Disc: " << report.jobsRun << " of " << jobs.size() << " jobs were out of date\n";
    // One fault is enough for false, even if other jobs succeeded, and main turns that into the
    // exit code.
    return errors.empty();
}

bool Run(std::vector<std::string> arguments)
{
    // Options are taken out first, wherever they stand, so that the counts below see only what is
    // left.
    const std::optional<std::string> only = TakeOption(arguments, "--only");
    const double zoom = ParseNumber(TakeOption(arguments, "--zoom").value_or("1"), {"--zoom"});
    // The test for a dash keeps a lone option such as `--help` from being taken for the disc's
    // folder, and it gets the usage instead.
    if (arguments.size() == 1 && !arguments[0].starts_with('-'))
        return Build(arguments[0], only);

    if (arguments.size() >= 3 && arguments[0] == "--preview")
    {
        // The arguments from the fourth on are the `name=value` pairs. With exactly three the span
        // is empty.
        WritePreview(arguments[1], std::span(arguments).subspan(3), {kAssets / "Art", arguments[2], zoom});
        return true;
    }
    if (arguments.size() == 3 && arguments[0] == "--sheet")
    {
        WriteSheet(arguments[1], {kAssets / "Art", arguments[2], zoom});
        return true;
    }
    std::cerr << kUsage;
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        return Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
