/*
 * Describes the field's fixed parts and its pieces as capsules. A piece's collision and picture
 * shapes share one spine from GetShape and differ in radius, and a mixer's picture is also
 * stretched. The walls are lines without thickness plus two discs, and IsBetweenWalls tests the
 * same outline but leaves out the discs.
 */
#include "Tools/DiscBuilder/Tables/Field.h"

namespace Disc
{
namespace
{
/// Clockwise from the lower left. The foot is open.
constexpr std::array<Point, 8> kOutline = {
    {{98, 0}, {98, 606}, {32, 666}, {32, 1120}, {770, 1120}, {770, 666}, {707, 606}, {707, 0}}};
constexpr std::array<Point, 2> kCorners = {{{65, 175}, {735, 175}}};
constexpr double kCornerRadius = 62.5;

constexpr Point kCannonPivot{400, 80};
constexpr double kCannonReach = 165;

constexpr double kBlockHalfLength = 48;
constexpr double kCurveRadius = 36;
constexpr double kFlipperLength = 128;
constexpr double kMixerHalfBody = 24;

struct Radii
{
    double collision;
    double picture;
};

/// By `Kind`. Blocks and flippers are lines, and a mixer's picture is taller than it is wide.
constexpr std::array<Radii, 11> kRadii = {
    {{20, 20}, {0, 8}, {40, 40}, {0, 10}, {16, 28}, {10.5, 48}, {32, 32}, {15, 50}, {32, 30}, {20, 20}, {10, 34}}};

Shape GetBlockSpine(BlockForm form, Point centre)
{
    constexpr std::array<Point, 4> kDirections = {{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
    if (form < BlockForm::NorthWest)
    {
        // The form's value is the index of its direction. Diagonals are not shortened to the same
        // length: their half is (48, 48), so they reach the corners of the square whose sides the
        // straight forms touch.
        const Point half = kDirections[static_cast<int>(form)] * kBlockHalfLength;
        return {{centre - half, centre + half}};
    }

    constexpr int kQuarter = 90;
    constexpr int kStep = 30;
    // NorthWest runs from 90 to 180 degrees, and each form after it starts a quarter further on.
    // Three chords of 30 degrees make the arc, and `centre` is the middle of its circle, not a
    // point on it.
    const int start = kQuarter * (1 + static_cast<int>(form) - static_cast<int>(BlockForm::NorthWest));
    Shape curve;
    for (int degrees = start; degrees < start + kQuarter; degrees += kStep)
        curve.push_back({centre + Polar(kCurveRadius, degrees), centre + Polar(kCurveRadius, degrees + kStep)});
    return curve;
}

Shape GetShape(const Piece& piece, double radius)
{
    // A piece is a disc unless its kind says otherwise. A flipper's end swings up from the side
    // that it points to, so an angle of 30 becomes 150 when it points left.
    Shape shape = {{piece.position, piece.position}};
    if (piece.kind == Kind::Block)
        shape = GetBlockSpine(piece.form, piece.position);
    else if (piece.kind == Kind::Flipper)
        shape[0].end = piece.position + Polar(kFlipperLength, piece.pointsLeft ? 180 - piece.angle : piece.angle);

    for (Capsule& capsule : shape)
        capsule.radius = radius;
    return shape;
}
} // namespace

const Shape& GetWalls()
{
    static const Shape kWalls = [] {
        Shape walls;
        // The last point is not joined to the first, which leaves the foot open: 8 points give 7
        // walls.
        for (std::size_t i = 1; i < kOutline.size(); ++i)
            walls.push_back({kOutline[i - 1], kOutline[i]});
        for (const Point corner : kCorners)
            walls.push_back({corner, corner, kCornerRadius});
        return walls;
    }();
    return kWalls;
}

/// A line from the point to the left crosses the outline an odd number of times.
bool IsBetweenWalls(Point point)
{
    bool inside = false;
    for (std::size_t i = 1; i < kOutline.size(); ++i)
    {
        const Point a = kOutline[i - 1];
        const Point b = kOutline[i];
        // Comparing with > on both ends counts a corner at the point's height properly and skips
        // level sides, which would divide by zero. From (400, 600) only the wall at x = 98 lies to
        // the left, so the point is inside. The missing foot is level too and would not count.
        if ((a.y > point.y) != (b.y > point.y) && std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)) < point.x)
            inside = !inside;
    }
    return inside;
}

const Shape& GetCannonSweep()
{
    static const Shape kSweep = {{kCannonPivot, kCannonPivot, kCannonReach}};
    return kSweep;
}

Shape GetCollisionShape(const Piece& piece)
{
    return GetShape(piece, kRadii[static_cast<int>(piece.kind)].collision);
}

Shape GetPictureShape(const Piece& piece)
{
    Shape shape = GetShape(piece, kRadii[static_cast<int>(piece.kind)].picture);
    if (piece.kind == Kind::Mixer)
    {
        shape[0].start.y -= kMixerHalfBody;
        shape[0].end.y += kMixerHalfBody;
    }
    return shape;
}
} // namespace Disc
