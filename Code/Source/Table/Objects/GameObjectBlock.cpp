/*
 * Turns a block's type and rotation into a picture and a collision shape that agree. Initialise
 * snaps the rotation and stores it with the type before InitialiseShape reads both to set up
 * either the arc or the line. The chosen shape then goes to Breakable::Initialise, and the other
 * one stays unset.
 */
#include "Table/Objects/GameObjectBlock.h"

#include "Engine/Core/Maths.h"

#include <array>
#include <cmath>

namespace
{
/// By `GameObjectBlock::EBlockType`.
constexpr std::array kTexturePrefixes{"BLOCK_STRAIGHT_", "BLOCK_SKEWED_", "BLOCK_CURVED_"};

constexpr float kQuarterTurn = 90.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kHalfLength = 48.0f;
constexpr float kArcRadius = 36.0f;
constexpr float kBoundingRadius = 52.0f;

/// From 0 to 3.
int ToQuarterTurns(float degrees)
{
    // fmod keeps the sign, so -90 gives -1, which the added 4 turns into 3. 350 rounds up to 4 and
    // wraps to 0.
    const auto turns = static_cast<int>(std::round(std::fmod(degrees, kFullTurn) / kQuarterTurn));
    return (turns + 4) % 4;
}

/// A line runs through the block's centre, from this point to the opposite one.
Vec3 GetLineStart(GameObjectBlock::EBlockType type, bool turnedSideways)
{
    if (type == GameObjectBlock::BLOCKTYPE_SKEWED)
        return {turnedSideways ? -kHalfLength : kHalfLength, kHalfLength, 0.0f};
    return turnedSideways ? Vec3(-kHalfLength, 0.0f, 0.0f) : Vec3(0.0f, kHalfLength, 0.0f);
}
} // namespace

void GameObjectBlock::Initialise(EBlockColour colour, EBlockType type, float rotationDegrees)
{
    const int quarterTurns = ToQuarterTurns(rotationDegrees);
    m_type = type;
    m_rotationDegrees = kQuarterTurn * static_cast<float>(quarterTurns);
    Breakable::Initialise(static_cast<Metal>(colour), kTexturePrefixes[type], "IND", InitialiseShape(quarterTurns));
    m_pictures.GetSprite().SetRotationRadiansZ(Maths_DegreesToRadians(m_rotationDegrees));
}

const CollidableObject& GameObjectBlock::InitialiseShape(int quarterTurns)
{
    if (m_type == BLOCKTYPE_CURVED)
    {
        // Unturned, the arc is the upper left quarter. Its angles run clockwise, against the block's rotation.
        const float arcEnd = kFullTurn - m_rotationDegrees;
        // An unturned block spans 270 to 360 degrees, and one turned by 90 spans 180 to 270.
        m_bounds.Initialise(GetFrame(), kBoundingRadius);
        m_arc.Initialise(GetFrame(), kArcRadius, arcEnd - kQuarterTurn, arcEnd, &m_bounds);
        return m_arc;
    }

    // A half turn maps a line onto itself, so only odd or even counts.
    const Vec3 start = GetLineStart(m_type, quarterTurns % 2 != 0);
    m_line.Initialise(&GetFrame(), start, -start);
    return m_line;
}
