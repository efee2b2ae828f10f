/*
 * Reads pair kerning straight from the bytes of the table. The constructor follows the lookup list
 * once and keeps the offsets of the pair tables, grouped by lookup. Find then asks each group for
 * a pair and adds up the answers. Words are read with a bounds check, so a bad offset can throw
 * from Find as well as from the constructor.
 */
#include "Tools/DiscBuilder/Fonts/Kerning.h"

#include <bit>

// The numbers that are added to offsets are the places of fields, as the OpenType standard gives them.
namespace Disc
{
namespace
{
constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kListFormat = 1;
constexpr unsigned kHasXAdvance = 0x0004;
constexpr std::size_t kRangeSize = 6;

/// A value record holds a word for each bit of its format.
std::size_t ValueSize(unsigned format)
{
    return 2 * std::popcount(format);
}
} // namespace

Kerning::Kerning(Bytes table) : m_table(std::move(table))
{
    if (m_table.empty())
        return;
    const Offset lookups = Link(0, 8);
    for (unsigned index = 0; index < Word(lookups); ++index)
        m_lookups.push_back(ListPairTables(Link(lookups, 2 + 2 * index)));
}

int Kerning::Find(unsigned firstGlyph, unsigned secondGlyph) const
{
    int total = 0;
    for (const std::vector<Offset>& tables : m_lookups)
    {
        for (const Offset table : tables)
        {
            // An amount of 0 counts as an answer too and ends this lookup, since only an empty
            // optional means that the table does not know the pair. The next lookup still adds its
            // own.
            if (const std::optional<int> amount = FindInPairTable(table, firstGlyph, secondGlyph))
            {
                total += *amount;
                break;
            }
        }
    }
    return total;
}

std::vector<Kerning::Offset> Kerning::ListPairTables(Offset lookup) const
{
    std::vector<Offset> tables;
    for (unsigned index = 0; index < Word(lookup + 4); ++index)
    {
        const Offset table = Link(lookup, 6 + 2 * index);
        // An extension table only points on to the real one, by a 32-bit offset from its own
        // start, high word first: the words 1 and 16 lead 65552 bytes further.
        if (Word(lookup) == kPairLookup)
            tables.push_back(table);
        else if (Word(lookup) == kExtensionLookup && Word(table + 2) == kPairLookup)
            tables.push_back(table + (Word(table + 4) << 16 | Word(table + 6)));
    }
    return tables;
}

std::optional<int> Kerning::FindInPairTable(Offset table, unsigned firstGlyph, unsigned secondGlyph) const
{
    const std::optional<unsigned> covered = FindCoverageIndex(Link(table, 2), firstGlyph);
    const unsigned firstFormat = Word(table + 4);
    if (!covered || !(firstFormat & kHasXAdvance))
        return std::nullopt;

    const std::size_t valuesSize = ValueSize(firstFormat) + ValueSize(Word(table + 6));
    // Fields lie in the order of their bits, so the advance follows those of the lower bits.
    // Format 5 leaves 1 under the mask, which is one word, so the advance is 2 bytes in. The cast
    // restores the sign: 0xFFCE is -50.
    const auto readAdvance = [&](Offset values) {
        return static_cast<std::int16_t>(Word(values + ValueSize(firstFormat & (kHasXAdvance - 1))));
    };
    if (Word(table) != kListFormat)
    {
        // Here the values form a matrix of classes, row by row: with 5 columns, row 2 and column 3
        // give cell 13. A second glyph without a class has class 0, so a covered first glyph gets
        // an answer whatever follows it.
        const unsigned row = FindClass(Link(table, 8), firstGlyph);
        const unsigned column = FindClass(Link(table, 10), secondGlyph);
        return readAdvance(table + 16 + (row * Word(table + 14) + column) * valuesSize);
    }

    const Offset pairs = Link(table, 10 + 2 * *covered);
    for (unsigned index = 0; index < Word(pairs); ++index)
    {
        const Offset pair = pairs + 2 + index * (2 + valuesSize);
        if (Word(pair) == secondGlyph)
            return readAdvance(pair + 2);
    }
    return std::nullopt;
}

std::optional<unsigned> Kerning::FindCoverageIndex(Offset coverage, unsigned glyph) const
{
    if (Word(coverage) != kListFormat)
    {
        const std::optional<Offset> range = FindRange(coverage + 2, glyph);
        // A range stores the index of its first glyph: if glyphs 40 to 50 start at index 7, glyph
        // 43 has index 10.
        return range ? std::optional(Word(*range + 4) + glyph - Word(*range)) : std::nullopt;
    }
    for (unsigned index = 0; index < Word(coverage + 2); ++index)
    {
        if (Word(coverage + 4 + 2 * index) == glyph)
            return index;
    }
    return std::nullopt;
}

unsigned Kerning::FindClass(Offset classes, unsigned glyph) const
{
    if (Word(classes) != kListFormat)
    {
        const std::optional<Offset> range = FindRange(classes + 2, glyph);
        return range ? Word(*range + 4) : 0;
    }
    const unsigned first = Word(classes + 2);
    return glyph >= first && glyph - first < Word(classes + 4) ? Word(classes + 6 + 2 * (glyph - first)) : 0;
}

std::optional<Kerning::Offset> Kerning::FindRange(Offset list, unsigned glyph) const
{
    for (unsigned index = 0; index < Word(list); ++index)
    {
        const Offset range = list + 2 + index * kRangeSize;
        if (glyph >= Word(range) && glyph <= Word(range + 2))
            return range;
    }
    return std::nullopt;
}
} // namespace Disc
