/*
 * Hands the peg's type to `Breakable` as the metal of the same number, with a round shape.
 */
#include "Table/Objects/GameObjectPeg.h"

namespace
{
constexpr float kRadius = 20.0f;
}

void GameObjectPeg::Initialise(const Vec3& position, EPegType type)
{
    SetLocalPosition(position);
    m_sphere.Initialise(GetFrame(), kRadius);
    Breakable::Initialise(static_cast<Metal>(type), "PEG_", "INDESTRUCTABLE", m_sphere);
    SetRestitutionFactor(1.0f);
}
