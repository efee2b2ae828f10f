#include "Tools/DiscBuilder/Tables/Placement.h"

namespace Disc
{
namespace
{
constexpr int kMostInOneRun = 64;
constexpr double kFullTurn = 360;

/// From 0 to 1 over a run that includes both its ends.
double GetShare(int index, int count)
{
    return count > 1 ? static_cast<double>(index) / (count - 1) : 0.0;
}

void AddPoints(Arguments& arguments, std::vector<Point>& places)
{
    do
        places.push_back(arguments.TakePoint());
    while (arguments.Peek().find(',') != std::string_view::npos);
}

void AddRow(Arguments& arguments, std::vector<Point>& places)
{
    const Point first = arguments.TakePoint();
    const Point last = arguments.TakePoint();
    const int count = arguments.TakeInteger(2, kMostInOneRun);
    for (int i = 0; i < count; ++i)
        places.push_back(first + (last - first) * GetShare(i, count));
}

void AddArc(Arguments& arguments, std::vector<Point>& places)
{
    const Point centre = arguments.TakePoint();
    const double radius = arguments.TakeNumber();
    const double from = arguments.TakeNumber();
    const double to = arguments.TakeNumber();
    const int count = arguments.TakeInteger(2, kMostInOneRun);
    for (int i = 0; i < count; ++i)
        places.push_back(centre + Polar(radius, std::lerp(from, to, GetShare(i, count))));
}

void AddRing(Arguments& arguments, std::vector<Point>& places)
{
    const Point centre = arguments.TakePoint();
    const double radius = arguments.TakeNumber();
    const double from = arguments.TakeNumber();
    const int count = arguments.TakeInteger(2, kMostInOneRun);
    for (int i = 0; i < count; ++i)
        places.push_back(centre + Polar(radius, from + kFullTurn * i / count));
}

/// Every second row has one place fewer, and stands in the gaps of its neighbours.
void AddGrid(Arguments& arguments, std::vector<Point>& places)
{
    const Point first = arguments.TakePoint();
    const Point size = arguments.TakePoint() - first;
    const int columns = arguments.TakeInteger(2, kMostInOneRun);
    const int rows = arguments.TakeInteger(2, kMostInOneRun);
    for (int row = 0; row < rows; ++row)
    {
        const int staggered = row % 2;
        for (int column = 0; column < columns - staggered; ++column)
            places.push_back(first +
                             Point{size.x * (column + 0.5 * staggered) / (columns - 1), size.y * GetShare(row, rows)});
    }
}
} // namespace

std::vector<Point> TakePlaces(Arguments& arguments)
{
    constexpr std::array kWords = {"at", "row", "arc", "ring", "grid"};
    constexpr std::array kReaders = {AddPoints, AddRow, AddArc, AddRing, AddGrid};

    std::vector<Point> places;
    do
        kReaders[arguments.TakeChoice(kWords)](arguments, places);
    while (!arguments.IsEmpty());
    return places;
}
} // namespace Disc
