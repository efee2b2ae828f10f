/// A table as it stands in one mode, between its source and the files that the game reads.
#pragma once

#include "Game/BeanType.h"
#include "Game/GameEnums.h"
#include "Tools/DiscBuilder/Build/BuildError.h"
#include "Tools/DiscBuilder/Tables/Geometry.h"

#include <optional>

namespace Disc
{
/// The solid kinds come first.
enum class Kind
{
    Peg,
    Block,
    Bouncer,
    Flipper,
    Pickup,
    Cup,
    Wheel,
    Mixer,
    Letter,
    Coin,
    Hole
};

/// From the hardest of the breakable ones; iron never breaks.
enum class Metal
{
    Gold,
    Silver,
    Bronze,
    Iron
};

/// The four straight ones, then the four quarters of a ring, counter-clockwise from the upper left.
enum class BlockForm
{
    Upright,
    Level,
    Rising,
    Falling,
    NorthWest,
    SouthWest,
    SouthEast,
    NorthEast
};

/// When a letter or a pick-up appears, numbered as in the game's files.
struct Spawn
{
    enum Condition
    {
        AtScore,
        AtTime,
        AtStart
    };

    Condition condition = AtStart;
    /// Points or milliseconds.
    int value = 0;
};

/// One object. Each kind uses only the fields that name it.
struct Piece
{
    Location where;
    Kind kind = Kind::Peg;
    Point position;

    /// Pegs and blocks.
    Metal metal = Metal::Bronze;
    BlockForm form = BlockForm::Upright;
    /// A peg that is only a coin in demolition.
    bool spare = false;
    /// A cup's (kNumBeanColours for the rainbow) or a wheel's colour; a mixer's left, right and outcome.
    std::array<int, 3> colours{};
    /// Which letter; what is in a pick-up.
    int number = 0;
    Spawn spawn;
    /// Flippers: whether the arm points left from its pivot, and how far up, in degrees.
    bool pointsLeft = false;
    double angle = 0;

    bool IsSolid() const { return kind <= Kind::Pickup; }
    bool HasMetal() const { return kind == Kind::Peg || kind == Kind::Block; }
    bool IsIron() const { return HasMetal() && metal == Metal::Iron; }
};

struct TableDesign
{
    Location where;
    EGameMode mode = GAMEMODE_ARCADE;
    std::vector<Piece> pieces;
    /// In the order of firing.
    std::vector<EBeanType> hopper;
    bool shuffled = false;
    int cupsToFill = 0;
    int scoreToBeat = 0;
    int secondsToBeat = 0;
    /// The first bonus of the bonus bar, as the game numbers its pick-ups.
    std::optional<int> firstBonus;

    int Count(Kind kind) const { return static_cast<int>(std::ranges::count(pieces, kind, &Piece::kind)); }
};

inline constexpr int kLettersPerTable = kNumLetters / kTablesPerTheme;

constexpr int GetBeansPerCup(EGameMode mode)
{
    return mode == GAMEMODE_GRANDMASTER ? 3 : 1;
}
} // namespace Disc
