/*
 * Builds a table's outline from constant coordinates and sorts it into two collision groups, one
 * for the lines and corners and one for the bumpers. Each line is found by its index, so the rows
 * of kWalls must keep the order of EWall. Corners and bumpers are posts, spheres on frames of
 * their own under the table's frame, and IsBumper recognises one by the address of its sphere.
 */
#include "Table/Objects/TableWalls.h"

#include <algorithm>

namespace
{
constexpr float kDepth = -1.0f;

struct Segment
{
    Vec3 start;
    Vec3 end;
};

/// By `TableWalls::EWall`. The two sides are not mirror images.
constexpr std::array<Segment, TableWalls::WALL_COUNT> kWalls{{
    {{98.0f, -100.0f, kDepth}, {98.0f, 606.0f, kDepth}},
    {{98.0f, 606.0f, kDepth}, {0.0f, 695.0f, kDepth}},
    {{32.0f, 606.0f, kDepth}, {32.0f, 1200.0f, kDepth}},
    {{0.0f, 1120.0f, kDepth}, {800.0f, 1120.0f, kDepth}},
    {{770.0f, 1200.0f, kDepth}, {770.0f, 606.0f, kDepth}},
    {{707.0f, 606.0f, kDepth}, {800.0f, 695.0f, kDepth}},
    {{707.0f, -100.0f, kDepth}, {707.0f, 594.0f, kDepth}},
}};

constexpr std::array kCornerXs{65.0f, 735.0f};
constexpr float kCornerY = 175.0f;
// Each corner bulges into the field past the lower wall beside it: on the left it reaches 65 +
// 62.5 = 127.5, against the wall's 98.
constexpr float kCornerRadius = 62.5f;

constexpr std::array kBumperXs{208.0f, 336.0f, 464.0f, 592.0f};
constexpr float kBumperY = 40.0f;
// Centres 128 apart leave 128 - 50 = 78 units between neighbouring bumpers.
constexpr float kBumperRadius = 25.0f;
} // namespace

void TableWalls::Post::Initialise(GFX::Frame& tableFrame, const Vec3& position, float radius)
{
    tableFrame.AttachFrame(frame);
    frame.SetLocalPosition(position);
    sphere.Initialise(frame, radius);
}

void TableWalls::Initialise(GFX::Frame& tableFrame)
{
    m_wallGroup.Initialise(&tableFrame);
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        m_lines[i].Initialise(nullptr, kWalls[i].start, kWalls[i].end);
        m_wallGroup.AddCollidable(m_lines[i]);
    }
    for (std::size_t i = 0; i < m_corners.size(); ++i)
    {
        m_corners[i].Initialise(tableFrame, {kCornerXs[i], kCornerY, kDepth}, kCornerRadius);
        m_wallGroup.AddCollidable(m_corners[i].sphere);
    }

    m_bumperGroup.Initialise(&tableFrame);
    for (std::size_t i = 0; i < m_bumpers.size(); ++i)
    {
        m_bumpers[i].Initialise(tableFrame, {kBumperXs[i], kBumperY, kDepth}, kBumperRadius);
        m_bumperGroup.AddCollidable(m_bumpers[i].sphere);
    }
}

void TableWalls::Terminate()
{
    m_wallGroup.Terminate();
    m_bumperGroup.Terminate();
}

bool TableWalls::IsBumper(const CollidableObject* shape) const
{
    return std::ranges::any_of(m_bumpers, [shape](const Post& bumper) { return shape == &bumper.sphere; });
}
