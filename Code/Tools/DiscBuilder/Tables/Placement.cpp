/*
 * Turns the placement words at the end of a source line into points. TakePlaces reads a word,
 * hands the line to the reader of that word, and repeats until the line is empty, so the places of
 * several placements end up in one list in written order. Each reader takes its own arguments from
 * the shared Arguments and appends to that list. Rows, paths and grids space their places evenly
 * in a straight line, while arcs and rings go through AddAlongOval.
 */
#include "Tools/DiscBuilder/Tables/Placement.h"

namespace Disc
{
namespace
{
constexpr int kMostInOneRun = 64;
constexpr int kFinestPitch = 38;
constexpr int kWidestPitch = 400;
constexpr double kFullTurn = 360;

/// From 0 to 1 over a run that includes both its ends.
double GetShare(int index, int count)
{
    // Five places get 0, 0.25, 0.5, 0.75 and 1. A single one gets 0 instead of a division by zero.
    return count > 1 ? static_cast<double>(index) / (count - 1) : 0.0;
}

void AddPoints(Arguments& arguments, std::vector<Point>& places)
{
    do
        places.push_back(arguments.TakePoint());
    while (arguments.IsAtPoint());
}

void AddRow(Arguments& arguments, std::vector<Point>& places)
{
    const Point first = arguments.TakePoint();
    const Point last = arguments.TakePoint();
    const int count = arguments.TakeInteger(2, kMostInOneRun);
    for (int i = 0; i < count; ++i)
        places.push_back(first + (last - first) * GetShare(i, count));
}

/// Has a place on every corner, and as many between as fit at the pitch. A path may end where it began.
void AddPath(Arguments& arguments, std::vector<Point>& places)
{
    std::vector<Point> corners;
    AddPoints(arguments, corners);
    const int pitch = arguments.TakeInteger(kFinestPitch, kWidestPitch);
    for (std::size_t corner = 1; corner < corners.size(); ++corner)
    {
        const Point leg = corners[corner] - corners[corner - 1];
        // Rounds down, so places are never closer than the pitch unless the leg itself is shorter:
        // a leg of 100 at pitch 38 gets 2 steps of 50.
        const int steps = static_cast<int>(std::clamp<double>(leg.Length() / pitch, 1, kMostInOneRun));
        // Sharing by `steps + 1` leaves out the leg's far end, which the next leg adds as its own
        // start.
        for (int i = 0; i < steps; ++i)
            places.push_back(corners[corner - 1] + leg * GetShare(i, steps + 1));
    }
    // A closed path already has this corner from its first leg.
    if (corners.back() != corners.front())
        places.push_back(corners.back());
}

struct Oval
{
    Point centre;
    Point radii;
    double tilt = 0;

    Point At(double degrees) const
    {
        // A point of the unit circle, stretched along each axis; the second axis stands a quarter
        // turn from the first.
        const Point unit = Polar(1, degrees);
        return centre + Polar(radii.x * unit.x, tilt) + Polar(radii.y * unit.y, tilt + kFullTurn / 4);
    }
};

Oval TakeOval(Arguments& arguments)
{
    Oval oval;
    oval.centre = arguments.TakePoint();
    // Two radii are written as a point, and a circle's as one number.
    if (arguments.IsAtPoint())
        oval.radii = arguments.TakePoint();
    else
        oval.radii.x = oval.radii.y = arguments.TakeNumber();
    if (arguments.Peek().starts_with("tilt="))
        oval.tilt = arguments.TakeOption("tilt").value_or(0);
    return oval;
}

/// Equal angles would crowd an oval's ends, so the curve is measured in short chords and shared out by length.
void AddAlongOval(const Oval& oval, double from, double to, int count, std::vector<Point>& places)
{
    constexpr int kChords = 3600;
    const auto getVertex = [&](auto vertex) {
        return oval.At(std::lerp(from, to, static_cast<double>(vertex) / kChords));
    };

    // Entry n is the length of the curve up to vertex n, so the list rises and can be searched.
    std::vector<double> lengths = {0};
    for (int chord = 0; chord < kChords; ++chord)
        lengths.push_back(lengths.back() + (getVertex(chord + 1) - getVertex(chord)).Length());
    for (int i = 0; i < count; ++i)
        places.push_back(
            getVertex(std::ranges::lower_bound(lengths, lengths.back() * GetShare(i, count)) - lengths.begin()));
}

void AddArc(Arguments& arguments, std::vector<Point>& places)
{
    const Oval oval = TakeOval(arguments);
    // Taken in statements of their own, because C++ leaves the order in which a call's arguments
    // are evaluated open.
    const double from = arguments.TakeNumber();
    const double to = arguments.TakeNumber();
    AddAlongOval(oval, from, to, arguments.TakeInteger(2, kMostInOneRun), places);
}

/// A whole turn ends on its first place.
void AddRing(Arguments& arguments, std::vector<Point>& places)
{
    const Oval oval = TakeOval(arguments);
    const double from = arguments.TakeNumber();
    // One more than asked for: 4 places are shared out as 5, at 0, 0.25, 0.5, 0.75 and 1, and the
    // last falls on the first.
    AddAlongOval(oval, from, from + kFullTurn, arguments.TakeInteger(2, kMostInOneRun) + 1, places);
    places.pop_back();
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
        // With 5 columns over a width of 400, even rows stand at 0, 100, 200, 300 and 400, and odd
        // ones at 50, 150, 250 and 350.
        const int staggered = row % 2;
        for (int column = 0; column < columns - staggered; ++column)
            places.push_back(first +
                             Point{size.x * (column + 0.5 * staggered) / (columns - 1), size.y * GetShare(row, rows)});
    }
}
} // namespace

std::vector<Point> TakePlaces(Arguments& arguments)
{
    // The index of a word picks its reader, so both lists must keep the same order.
    constexpr std::array kWords = {"at", "row", "path", "arc", "ring", "grid"};
    constexpr std::array kReaders = {AddPoints, AddRow, AddPath, AddArc, AddRing, AddGrid};

    std::vector<Point> places;
    do
        kReaders[arguments.TakeChoice(kWords)](arguments, places);
    while (!arguments.IsEmpty());
    return places;
}
} // namespace Disc
