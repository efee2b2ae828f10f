/// All the game's texts in one language.
#pragma once

#include "Tools/DiscBuilder/Build/BuildError.h"

#include <map>
#include <span>

namespace Disc
{
struct TextName
{
    std::string_view name;
    int id;
    /// A run of texts has one name for this many ids, and need not use them all.
    int count = 1;
};

class Translation
{
public:
    /// The source must have each of the names and no other, and only characters that the fonts have.
    Translation(const std::filesystem::path& source, std::span<const TextName> names);

    /// The code passes the same values in every language, so each text must have the conversions of the original.
    void CheckConversions(const Translation& original) const;

    /// The language file: each text in the order of the ids, in UTF-16LE, with a 0 after it.
    std::string Encode() const;

private:
    struct Text
    {
        Location where;
        std::u32string wording;
    };

    std::map<int, Text> m_texts;
};
} // namespace Disc
