/// The jobs that make the disc's language files from Assets/Text.
///
/// A source is UTF-8, with a line `NAME = wording` for each ZW_TEXT(NAME, id) of Game/LanguageStrings.def. The
/// name of a ZW_TEXT_RUN is repeated, with a line for each id that it uses.
#pragma once

#include "Tools/DiscBuilder/Build/Job.h"

#include <filesystem>

namespace Disc
{
std::vector<Job> PlanTexts(const std::filesystem::path& assets);
} // namespace Disc
