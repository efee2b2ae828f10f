/// Makes a font of the game, a version 2 description and one page of glyphs, from an outline font.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"
#include "Tools/DiscBuilder/Build/Job.h"

namespace Disc
{
/// A line of Assets/Fonts/Fonts.txt, which explains the fields.
struct FontRecipe
{
    Location where;
    std::string name;
    std::filesystem::path typeface;
    double size = 0;
    double outline = 0;
    int lineHeight = 0;
    int base = 0;
};

std::vector<DiscFile> MakeBitmapFont(const FontRecipe& recipe);
} // namespace Disc
