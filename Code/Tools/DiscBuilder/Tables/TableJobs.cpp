/*
 * Plans one job for each table source and each minigame source, and checks that together they
 * cover every theme. A job is named after its folder on the disc, and CheckThemes finds it by that
 * name. Planning only reads the sources for their fingerprints; parsing, checking and writing wait
 * until the job runs. A table's job then goes through ReadTable, CheckTable and the two writers
 * once for each mode.
 */
#include "Tools/DiscBuilder/Tables/TableJobs.h"

#include "Tools/DiscBuilder/Build/Words.h"
#include "Tools/DiscBuilder/Tables/Minigame.h"
#include "Tools/DiscBuilder/Tables/TableFiles.h"
#include "Tools/DiscBuilder/Tables/TableRules.h"
#include "Tools/DiscBuilder/Tables/TableSource.h"

namespace Disc
{
namespace
{
namespace fs = std::filesystem;

std::string GetThemeFolder(const fs::path& source)
{
    return ToUpper(source.parent_path().filename().string());
}

/// From 0. The file's name starts with its place in the theme.
int GetTableNumber(const fs::path& source)
{
    // A name that starts with '3' gives 2; '0' gives -1 and a letter gives more than 4, and both
    // are refused.
    const int number = source.filename().string().front() - '1';
    if (number < 0 || number >= kTablesPerTheme)
        throw BuildError({source}, "a table's name starts with 1 to 5");
    return number;
}

std::string GetTableFolder(const std::string& theme, int number, EGameMode mode)
{
    // Only arcade goes without a prefix: the third table is in `3/` there, and in `CH4_3/` for a
    // mode numbered 4.
    const std::string prefix = mode == GAMEMODE_ARCADE ? "" : "CH" + std::to_string(mode) + '_';
    return "DATA/TABLES/" + theme + '/' + prefix + std::to_string(number + 1) + '/';
}

std::string GetTableFolder(const fs::path& source, EGameMode mode)
{
    return GetTableFolder(GetThemeFolder(source), GetTableNumber(source), mode);
}

std::string GetMinigameFolder(const std::string& theme)
{
    return "DATA/MINIGAME/" + theme + "/1/";
}

/// The mode that no menu offers gets the arcade table.
std::vector<DiscFile> MakeTable(const fs::path& source)
{
    std::vector<DiscFile> files;
    for (const EGameMode mode :
         {GAMEMODE_ARCADE, GAMEMODE_LETTERS, GAMEMODE_GRANDMASTER, GAMEMODE_CHALLENGE3, GAMEMODE_DESTROYITEMS})
    {
        // The design is read as arcade, but the paths below use the real mode, so the same table
        // is written to both folders.
        const TableDesign table =
            ReadTable(source, mode == GAMEMODE_CHALLENGE3 ? GAMEMODE_ARCADE : mode, GetTableNumber(source));
        CheckTable(table);
        files.push_back({GetTableFolder(source, mode) + "TABLEPARAMS.TXT", ToBytes(WriteTableParams(table))});
        files.push_back({GetTableFolder(source, mode) + "GAMEOBJECTS.TXT", ToBytes(WriteGameObjects(table))});
    }
    return files;
}

/// The menus offer every table and minigame of every theme, whether the disc has it or not.
void CheckThemes(const std::vector<Job>& jobs, const Location& where)
{
    for (const std::string theme : s_pThemeNames)
    {
        // A count of 1 also rules out two sources that would write to the same folder, such as two
        // tables of a theme whose names start with the same digit.
        const auto requireOne = [&](const std::string& folder, const std::string& what) {
            if (std::ranges::count(jobs, folder, &Job::name) != 1)
                throw BuildError(where, std::string(theme).append(" needs exactly one ").append(what));
        };
        for (int number = 0; number < kTablesPerTheme; ++number)
            requireOne(GetTableFolder(theme, number, GAMEMODE_ARCADE), "table " + std::to_string(number + 1));
        requireOne(GetMinigameFolder(theme), "minigame");
    }
}
} // namespace

std::vector<Job> PlanTables(const fs::path& assets)
{
    std::vector<Job> jobs;
    // The arcade folder names the job for all modes. Working it out here also makes a badly
    // numbered file fail while planning. The source is captured by value, as the job outlives the
    // loop.
    for (const fs::path& source : FindFiles(assets / "Tables", ".table"))
        jobs.push_back({GetTableFolder(source, GAMEMODE_ARCADE), Fingerprint().Add(ReadFile(source)),
                        [source] { return MakeTable(source); }});
    for (const fs::path& source : FindFiles(assets / "Tables", ".minigame"))
    {
        const std::string folder = GetMinigameFolder(GetThemeFolder(source));
        jobs.push_back({folder, Fingerprint().Add(ReadFile(source)), [=] { return MakeMinigame(source, folder); }});
    }
    // Needs the complete list, so it comes after both loops.
    CheckThemes(jobs, {assets / "Tables"});
    return jobs;
}
} // namespace Disc
