/*
 * Reads each language's texts, holds them against the English ones and encodes them, all while the
 * jobs are planned, so a bad source throws before a job is returned.
 */
#include "Tools/DiscBuilder/Text/TextJobs.h"

#include "Tools/DiscBuilder/Text/Translation.h"

#include <array>

namespace Disc
{
namespace
{
constexpr TextName kTextNames[] = {
#define ZW_TEXT(name, id) {#name, id},
#define ZW_TEXT_RUN(name, id, count) {#name, id, count},
#include "Game/LanguageStrings.def"
#undef ZW_TEXT_RUN
#undef ZW_TEXT
};

/// The first is the one that the others are translated from.
constexpr std::array kLanguages = {"English", "French", "Italian", "German", "Spanish"};
} // namespace

std::vector<Job> PlanTexts(const std::filesystem::path& assets)
{
    std::vector<Translation> translations;
    std::vector<Job> jobs;
    for (const std::string language : kLanguages)
    {
        // The reference holds only until the next emplace_back, which may move the elements.
        // English comes first, so it is compared with itself and then stays at the front for the
        // others.
        const Translation& translation = translations.emplace_back(assets / "Text" / (language + ".txt"), kTextNames);
        translation.CheckConversions(translations.front());
        jobs.push_back(MakeReadyJob("DATA/LANG/" + language + ".txt", translation.Encode()));
    }
    return jobs;
}
} // namespace Disc
