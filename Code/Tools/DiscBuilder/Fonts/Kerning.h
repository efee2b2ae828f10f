/// The kerning in an OpenType font's GPOS table, which FreeType hands over unread.
#pragma once

#include "Tools/Common/Bytes.h"

#include <optional>

namespace Disc
{
class Kerning
{
public:
    /// An empty table has no kerning. A damaged one throws std::out_of_range.
    explicit Kerning(Bytes table);

    /// What is added to the first glyph's advance, in the font's units.
    int Find(unsigned firstGlyph, unsigned secondGlyph) const;

private:
    using Offset = std::size_t;

    unsigned Word(Offset at) const { return m_table.at(at) << 8 | m_table.at(at + 1); }
    /// Follows the 16-bit link that is `field` bytes into the structure at `base`.
    Offset Link(Offset base, Offset field) const { return base + Word(base + field); }

    std::vector<Offset> ListPairTables(Offset lookup) const;
    std::optional<int> FindInPairTable(Offset table, unsigned firstGlyph, unsigned secondGlyph) const;
    std::optional<unsigned> FindCoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned FindClass(Offset classes, unsigned glyph) const;
    std::optional<Offset> FindRange(Offset list, unsigned glyph) const;

    Bytes m_table;
    /// For each lookup, its tables of pairs. The first table of a lookup that knows a pair decides.
    std::vector<std::vector<Offset>> m_lookups;
};
} // namespace Disc
