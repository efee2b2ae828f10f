/*
 * Counts down the hits that a peg or block can take and shows the matching damage. The metal picks
 * both the hit points and the pictures, `ProcessCollision` steps through them together, and
 * `Reset` restores both.
 */
#include "Table/Objects/Breakable.h"

#include "Engine/Resources/ResourceManager.h"
#include "Table/Objects/GameObjectBlock.h"
#include "Table/Objects/GameObjectPeg.h"

#include <array>
#include <string>

namespace
{
constexpr float kRestitution = 0.75f;

struct MetalTraits
{
    const char* name;
    int hits;
};

/// By `Breakable::Metal`. A piece shows one picture for each hit that it can take.
constexpr std::array<MetalTraits, 5> kMetals{{{"GOLD", 3}, {"SILVER", 2}, {"BRONZE", 1}, {"", 0}, {"", 0}}};

// The metal's value is the index, so the table must keep the order of the enum.
const MetalTraits& GetTraits(Breakable::Metal metal)
{
    return kMetals[static_cast<std::size_t>(metal)];
}
} // namespace

Breakable* Breakable::From(GameObject& object)
{
    const bool breakable = object.Is<GameObjectPeg>() || object.Is<GameObjectBlock>();
    return breakable ? static_cast<Breakable*>(&object) : nullptr;
}

void Breakable::Initialise(Metal metal, std::string_view texturePrefix, std::string_view indestructibleSuffix,
                           const CollidableObject& shape)
{
    m_metal = metal;
    m_hitsRemaining = GetTraits(metal).hits;

    const std::string prefix(texturePrefix);
    if (IsIndestructible())
        m_pictures.Initialise(GetFrame(), FindTextures({prefix + std::string(indestructibleSuffix)}));
    else
        m_pictures.Initialise(GetFrame(), FindTextureRun(prefix + GetTraits(metal).name, 1, m_hitsRemaining));
    PhysicsObject::Initialise(&m_pictures, shape);
}

void Breakable::Reset()
{
    m_hitsRemaining = GetTraits(m_metal).hits;
    m_pictures.GetSpriteArray().SetTexture(0);
    SetPhysicsProperty(PHYSICSPROPERTY_SOLID);
    SetRestitutionFactor(kRestitution);
    PhysicsObject::Reset();
}

void Breakable::ProcessCollision(PhysicsObject& other, Time time)
{
    // Pieces that cannot break start at zero, so they stop here and the base class never hears of
    // the hit. So does a piece already destroyed.
    if (m_hitsRemaining == 0)
        return;

    if (--m_hitsRemaining > 0)
    {
        // Gold has 3 hits: the first leaves 2 and shows picture 3 - 2 = 1, the second leaves 1 and
        // shows picture 2.
        m_pictures.GetSpriteArray().SetTexture(GetTraits(m_metal).hits - m_hitsRemaining);
    }
    else
    {
        SetVisible(false);
        OnDestroyed();
    }
    PhysicsObject::ProcessCollision(other, time);
}
