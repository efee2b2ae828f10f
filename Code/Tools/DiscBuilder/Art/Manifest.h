/// What the *.art files say: which picture is made from what, and which resource lists name it.
#pragma once

#include "Tools/DiscBuilder/Art/Image.h"
#include "Tools/DiscBuilder/Art/SvgDocument.h"

#include <optional>

namespace Disc
{
/// A resource list's path on the disc, and the pool into which it loads a texture.
struct Listing
{
    std::string list;
    std::string pool;
};

struct Picture
{
    enum class Kind
    {
        Sprite,
        Tiles,
        Tpl
    };

    Kind kind;
    Location where;
    std::string id;
    /// On the disc. That of a sprite or of tiles lacks its ending.
    std::string path;
    std::vector<Listing> listings;
    std::optional<Area> crop;
    SvgDocument svg;
};

struct Manifest
{
    std::vector<Picture> pictures;
    /// Every list that is named, even if no picture is in it.
    std::vector<std::string> lists;
};

/// Reads every manifest in and below the folder, and expands the sources that they name.
Manifest ReadManifests(const std::filesystem::path& artFolder);
} // namespace Disc
