/// Just enough plane geometry to lay tables out and to check them. Units are the field's, y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Disc
{
struct Point
{
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
    double Length() const { return std::sqrt(Dot(*this)); }
    double Dot(Point other) const { return x * other.x + y * other.y; }
    double Cross(Point other) const { return x * other.y - y * other.x; }
};

/// Counter-clockwise from the right.
inline Point Polar(double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

/// All within a radius of a line segment; a disc when the ends are the same.
struct Capsule
{
    Point start;
    Point end;
    double radius = 0;

    /// From the surface; negative inside.
    double DistanceTo(Point point) const
    {
        const Point along = end - start;
        const double lengthSquared = along.Dot(along);
        const double t = lengthSquared > 0 ? std::clamp((point - start).Dot(along) / lengthSquared, 0.0, 1.0) : 0.0;
        return (point - (start + along * t)).Length() - radius;
    }

    bool Separates(const Capsule& other) const
    {
        const Point along = end - start;
        return along.Cross(other.start - start) * along.Cross(other.end - start) < 0;
    }
};

using Shape = std::vector<Capsule>;

/// Negative when they overlap.
inline double GetGap(const Capsule& a, const Capsule& b)
{
    if (a.Separates(b) && b.Separates(a))
        return -a.radius - b.radius;
    return std::min(std::min(a.DistanceTo(b.start), a.DistanceTo(b.end)) - b.radius,
                    std::min(b.DistanceTo(a.start), b.DistanceTo(a.end)) - a.radius);
}

inline double GetGap(const Shape& a, const Shape& b)
{
    double gap = HUGE_VAL;
    for (const Capsule& first : a)
        for (const Capsule& second : b)
            gap = std::min(gap, GetGap(first, second));
    return gap;
}
} // namespace Disc
