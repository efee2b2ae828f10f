#include "Tools/DiscBuilder/Tables/Pockets.h"

#include "Tools/DiscBuilder/Tables/Field.h"

// The field is cut into cells, and a cell is open when a bean's centre fits there. Flooding from the foot of the field
// in all directions finds where a bean can get; flooding only upwards and sideways finds from where it can fall out.
namespace Disc
{
namespace
{
constexpr double kCellSize = 3;
constexpr int kColumns = static_cast<int>(kFieldSize.x / kCellSize);
constexpr int kRows = static_cast<int>(kFieldSize.y / kCellSize);

using Cells = std::vector<bool>;

Point GetCentre(int cell)
{
    const int row = cell / kColumns;
    return Point{cell % kColumns + 0.5, row + 0.5} * kCellSize;
}

/// A hidden pick-up is solid, and may stay hidden. A bouncer throws a bean out of any hollow that it is part of.
bool IsPermanent(const Piece& piece)
{
    return piece.IsIron() || piece.kind == Kind::Flipper || piece.kind == Kind::Pickup;
}

Cells FindOpenCells(std::span<const Piece> pieces)
{
    Shape obstacles = GetWalls();
    for (const Piece& piece : pieces)
        if (IsPermanent(piece))
            std::ranges::copy(GetCollisionShape(piece), std::back_inserter(obstacles));

    Cells open(kColumns * kRows);
    for (int cell = 0; cell < kColumns * kRows; ++cell)
    {
        const Point centre = GetCentre(cell);
        open[cell] = IsBetweenWalls(centre) && std::ranges::all_of(obstacles, [&](const Capsule& obstacle) {
                         return obstacle.DistanceTo(centre) >= kBeanRadius;
                     });
    }
    return open;
}

/// The walls close the field at the top and the sides, so only a step down can leave the grid.
Cells FloodFromFoot(const Cells& open, std::initializer_list<int> steps)
{
    Cells reached(open.size());
    std::vector<int> frontier;
    const auto visit = [&](int cell) {
        if (cell < 0 || !open[cell] || reached[cell])
            return;
        reached[cell] = true;
        frontier.push_back(cell);
    };

    for (int cell = 0; cell < kColumns; ++cell)
        visit(cell);
    while (!frontier.empty())
    {
        const int cell = frontier.back();
        frontier.pop_back();
        for (const int step : steps)
            visit(cell + step);
    }
    return reached;
}
} // namespace

std::optional<Point> FindPocket(std::span<const Piece> pieces)
{
    const Cells open = FindOpenCells(pieces);
    const Cells reachable = FloodFromFoot(open, {-1, 1, kColumns, -kColumns});
    const Cells draining = FloodFromFoot(open, {-1, 1, kColumns});
    for (int cell = 0; cell < kColumns * kRows; ++cell)
        if (reachable[cell] && !draining[cell])
            return GetCentre(cell);
    return std::nullopt;
}
} // namespace Disc
