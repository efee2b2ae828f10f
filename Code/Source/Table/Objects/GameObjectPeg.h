/// A round obstacle that breaks after one, two or three hits, or never.
#pragma once

#include "Engine/Collision/CollidableSphere.h"
#include "Table/Objects/Breakable.h"

/// Numbered like `Breakable::Metal`.
enum EPegType : int
{
    PEGTYPE_GOLD,
    PEGTYPE_SILVER,
    PEGTYPE_BRONZE,
    PEGTYPE_INDESTRUCTIBLE,
    PEGTYPE_NONE,
};

class GameObjectPeg final : public Breakable
{
public:
    static constexpr char s_TypeId[] = "GameObject_Peg";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise(const Vec3& position, EPegType type);

    EPegType GetPegType() const { return static_cast<EPegType>(GetMetal()); }

private:
    CollidableSphere m_sphere;
};
