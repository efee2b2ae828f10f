/// A picture's source as it is written: stretches of SVG, and the <?...?> instructions between them.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <vector>

namespace Disc
{
struct SvgNode
{
    enum class Kind
    {
        Text,
        Include,
        Draw,
        For,
        If,
        Let,
        Default
    };

    Kind kind = Kind::Text;
    Location where;
    /// The SVG itself, or what follows the instruction's word.
    std::string text;
    std::vector<SvgNode> body;
    std::vector<SvgNode> elseBody;
};

enum class SvgExtent
{
    WholeFile,
    /// What is between <svg> and </svg>, for use inside another picture.
    Content
};

/// Comments are left out.
std::vector<SvgNode> ParseSvgSource(const std::filesystem::path& path, SvgExtent extent);
} // namespace Disc
