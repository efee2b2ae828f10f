/*
 * Plans one job for each line of the font list. The line is parsed and its typeface looked up
 * while planning, so a malformed line or an absent typeface throws before there is a job for it,
 * but the drawing waits in the job.
 */
#include "Tools/DiscBuilder/Fonts/FontJobs.h"

#include "Tools/DiscBuilder/Build/Files.h"
#include "Tools/DiscBuilder/Build/Words.h"
#include "Tools/DiscBuilder/Fonts/BitmapFont.h"
#include "Tools/DiscBuilder/Fonts/InstalledFonts.h"

namespace Disc
{
namespace
{
FontRecipe ParseRecipe(const SourceLine& line)
{
    const std::vector<std::string> words = SplitWords(line.text);
    if (words.size() != 6)
        throw BuildError(line.where, "expected a name, size, outline, line height, base and typeface");
    return {.where = line.where,
            .name = words[0],
            .typeface = FindInstalledFont(words[5], line.where),
            .size = ParseNumber(words[1], line.where),
            .outline = ParseNumber(words[2], line.where),
            .lineHeight = ParseInteger(words[3], line.where),
            .base = ParseInteger(words[4], line.where)};
}
} // namespace

std::vector<Job> PlanFonts(const std::filesystem::path& assets)
{
    std::vector<Job> jobs;
    for (const SourceLine& line : ReadLines(assets / "Fonts" / "Fonts.txt"))
    {
        const FontRecipe recipe = ParseRecipe(line);
        // Both the line and the typeface's bytes go into the fingerprint, so a changed typeface
        // alters it even under the same path. The recipe is captured by copy because the loop's
        // own is gone when the job runs.
        jobs.push_back({"DATA/FONTS/" + recipe.name, Fingerprint().Add(line.text).Add(ReadFile(recipe.typeface)),
                        [recipe] { return MakeBitmapFont(recipe); }});
    }
    return jobs;
}
} // namespace Disc
