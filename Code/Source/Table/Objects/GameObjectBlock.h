/// A straight, slanted or curved piece of wall that breaks after one, two or three hits, or never.
#pragma once

#include "Engine/Collision/CollidableArc.h"
#include "Engine/Collision/CollidableLine.h"
#include "Engine/Collision/CollidableSphere.h"
#include "Table/Objects/Breakable.h"

class GameObjectBlock final : public Breakable
{
public:
    static constexpr char s_TypeId[] = "GameObject_Block";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// Numbered like `Breakable::Metal`.
    enum EBlockColour : int
    {
        BLOCKCOLOUR_GOLD,
        BLOCKCOLOUR_SILVER,
        BLOCKCOLOUR_BRONZE,
        BLOCKCOLOUR_INDESTRUCTIBLE,
        BLOCKCOLOUR_NONE,
    };

    enum EBlockType : int
    {
        BLOCKTYPE_STRAIGHT,
        BLOCKTYPE_SKEWED,
        BLOCKTYPE_CURVED,
    };

    /// Blocks turn in quarter turns: any other rotation becomes the nearest of them, for picture and shape alike.
    void Initialise(EBlockColour colour, EBlockType type, float rotationDegrees);

    EBlockColour GetCurrentColour() const { return static_cast<EBlockColour>(GetMetal()); }
    EBlockType GetBlockType() const { return m_type; }
    float GetRotationInDegrees() const { return m_rotationDegrees; }

private:
    void OnDestroyed() override { MakeIntangible(); }
    const CollidableObject& InitialiseShape(int quarterTurns);

    EBlockType m_type = BLOCKTYPE_STRAIGHT;
    float m_rotationDegrees = 0.0f;
    CollidableSphere m_bounds;
    CollidableLine m_line;
    CollidableArc m_arc;
};
