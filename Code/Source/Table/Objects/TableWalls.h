/// The fixed outline of a table: its walls, its two rounded corners, and the bumpers between the gates at its foot.
#pragma once

#include "Engine/Collision/CollidableGroup.h"
#include "Engine/Collision/CollidableLine.h"
#include "Engine/Collision/CollidableSphere.h"
#include "GFX/Frame.h"

#include <array>

class TableWalls
{
public:
    enum EWall : int
    {
        WALL_LOWER_LEFT,
        WALL_LEFT_SLANT,
        WALL_UPPER_LEFT,
        WALL_CEILING,
        WALL_UPPER_RIGHT,
        WALL_RIGHT_SLANT,
        WALL_LOWER_RIGHT,
        WALL_COUNT,
    };

    void Initialise(GFX::Frame& tableFrame);
    void Terminate();

    /// The lines in the order of `EWall`, then the two corners.
    const CollidableGroup& GetWallGroup() const { return m_wallGroup; }
    const CollidableGroup& GetBumperGroup() const { return m_bumperGroup; }
    const CollidableLine& GetLine(EWall wall) const { return m_lines[wall]; }
    bool IsBumper(const CollidableObject* shape) const;

private:
    struct Post
    {
        GFX::Frame frame;
        CollidableSphere sphere;

        void Initialise(GFX::Frame& tableFrame, const Vec3& position, float radius);
    };

    CollidableGroup m_wallGroup;
    CollidableGroup m_bumperGroup;
    std::array<CollidableLine, WALL_COUNT> m_lines;
    std::array<Post, 2> m_corners;
    std::array<Post, 4> m_bumpers;
};
