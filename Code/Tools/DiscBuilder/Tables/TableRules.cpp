/*
 * Checks a finished design and throws at the first rule it breaks. The counts and settings come
 * first, by the kind of mode, then each object against the walls, the cannon and the objects
 * before it, and last the search for pockets. Every failure goes through Fail, which names the
 * mode, since one source is read for several modes and may break a rule in only one of them.
 */
#include "Tools/DiscBuilder/Tables/TableRules.h"

#include "Tools/DiscBuilder/Tables/Field.h"
#include "Tools/DiscBuilder/Tables/Pockets.h"

namespace Disc
{
namespace
{
/// The game's list has 150 places, and one is the cannon's.
constexpr int kMostObjects = 149;
// The messages below spell these limits out in words, so both must change together.
constexpr int kMostBeans = 64;
constexpr int kMostCups = 4;
/// Places are rounded, and pictures have soft edges.
constexpr double kOverlapAllowed = 2;

std::string Describe(Point point)
{
    return std::to_string(std::lround(point.x)) + ',' + std::to_string(std::lround(point.y));
}

// Keeps only a reference, so the table must outlive it.
class Checker
{
public:
    explicit Checker(const TableDesign& table) : m_table(table) {}

    void Check() const
    {
        Require(std::ssize(m_table.pieces) <= kMostObjects, "there is room for 149 objects");
        Require(m_table.secondsToBeat > 0, "it needs a time");
        if (IsCupMode(m_table.mode))
            CheckCupMode();
        else
            CheckTimedMode();

        // Comparing with earlier objects only tests each pair once, and the later of the two is
        // blamed.
        for (auto piece = m_table.pieces.begin(); piece != m_table.pieces.end(); ++piece)
        {
            CheckPlace(*piece);
            std::for_each(m_table.pieces.begin(), piece, [&](const Piece& earlier) { CheckApart(*piece, earlier); });
        }
        if (const std::optional<Point> pocket = FindPocket(m_table.pieces))
            Fail(m_table.where, "a bean could be trapped at " + Describe(*pocket));
    }

private:
    void CheckCupMode() const
    {
        const int cups = m_table.Count(Kind::Cup);
        Require(cups >= 1 && cups <= kMostCups, "it needs 1 to 4 cups");
        // Can only fail after a `fill` line, because ReadTable otherwise counts the cups itself.
        Require(m_table.cupsToFill <= cups, "it has fewer cups than are to be filled");
        Require(m_table.Count(Kind::Letter) == kLettersPerTable, "it needs two letters");
        Require(m_table.scoreToBeat > 0, "it needs a score");
        Require(std::ssize(m_table.hopper) <= kMostBeans, "the hopper holds 64 beans");
        // In grandmaster a cup takes 3 beans, so 4 cups need a hopper of at least 12.
        Require(std::ssize(m_table.hopper) >= m_table.cupsToFill * GetBeansPerCup(m_table.mode),
                "the hopper cannot fill the cups");
    }

    void CheckTimedMode() const
    {
        if (m_table.mode == GAMEMODE_LETTERS)
        {
            Require(m_table.Count(Kind::Letter) == kNumLetters,
                    "it needs ten letters, and has " + std::to_string(m_table.Count(Kind::Letter)));
            // The rules below are for demolition alone; a letters table may have iron.
            return;
        }
        // ReadTable leaves iron out of this mode by itself, but a line whose prefix names the mode
        // still brings it in.
        Require(std::ranges::none_of(m_table.pieces, &Piece::IsIron), "nothing may be of iron");
        Require(std::ranges::any_of(m_table.pieces, &Piece::HasMetal), "it needs something to destroy");
    }

    /// Walls are only tested in a step in which a bean touches no object, so no bean may touch a wall and something
    /// that it passes through at once.
    void CheckPlace(const Piece& piece) const
    {
        const std::string name = "the object at " + Describe(piece.position);
        const Shape picture = GetPictureShape(piece);
        // These two may reach into a wall, but their position must still lie between the walls.
        const bool mayMeetWall = piece.kind == Kind::Block || piece.kind == Kind::Flipper;
        if (!IsBetweenWalls(piece.position) || (!mayMeetWall && GetGap(picture, GetWalls()) < -kOverlapAllowed))
            Fail(piece.where, name + " is in a wall");
        // The gap has to take a whole bean, twice its radius. Solid objects are exempt, as a bean
        // does not pass through them.
        if (!piece.IsSolid() && GetGap(GetCollisionShape(piece), GetWalls()) < 2 * kBeanRadius)
            Fail(piece.where, name + " would let a bean slip through the wall");
        // Unlike walls and neighbours, the cannon gets no allowance for overlap.
        if (GetGap(picture, GetCannonSweep()) < 0)
            Fail(piece.where, name + " is in the cannon's way");
    }

    /// Blocks may be joined to one another.
    void CheckApart(const Piece& piece, const Piece& other) const
    {
        const bool joined = piece.kind == Kind::Block && other.kind == Kind::Block;
        if (!joined && GetGap(GetPictureShape(piece), GetPictureShape(other)) < -kOverlapAllowed)
            Fail(piece.where, "the object at " + Describe(piece.position) + " overlaps the one at " +
                                  Describe(other.position) + " of line " + std::to_string(other.where.line));
    }

    void Require(bool holds, const std::string& rule) const
    {
        if (!holds)
            Fail(m_table.where, rule);
    }

    [[noreturn]] void Fail(const Location& where, const std::string& message) const
    {
        // Indexed by the mode's number, so the order must follow EGameMode.
        constexpr std::array kModeNames = {"arcade", "letters", "master", "unused", "destroy"};
        throw BuildError(where, std::string("in ") + kModeNames[m_table.mode] + " mode, " + message);
    }

    const TableDesign& m_table;
};
} // namespace

void CheckTable(const TableDesign& table)
{
    Checker(table).Check();
}
} // namespace Disc
