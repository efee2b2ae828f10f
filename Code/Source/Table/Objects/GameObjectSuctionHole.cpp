/*
 * Lets beans pass while slowing them, and draws the hole as a back picture with a door and a
 * vortex, which `Update` drives.
 */
#include "Table/Objects/GameObjectSuctionHole.h"

#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"

namespace
{
constexpr float kRadius = 10.0f;
constexpr float kRestitution = 0.5f;
constexpr Vec3 kVortexPosition{0.0f, 0.0f, -2.0f};
} // namespace

void GameObjectSuctionHole::Initialise(const Vec3& position)
{
    SetLocalPosition(position);
    m_back.Initialise(GetFrame(), FindTexture("SUCTION_BACK"));
    m_door.Initialise(GetFrame(), "SUCTION_HOLE", kVortexPosition);
    m_sphere.Initialise(GetFrame(), kRadius);
    SetPhysicsProperty(PHYSICSPROPERTY_PASSTHROUGH);
    // For a passing bean this is the share of speed kept per step: three steps of contact leave an
    // eighth.
    SetRestitutionFactor(kRestitution);
    PhysicsObject::Initialise(&m_back, m_sphere);
}

void GameObjectSuctionHole::Reset()
{
    m_door.Reset(Door::kClosedPicture);
    PhysicsObject::Reset();
}

void GameObjectSuctionHole::Update(const GameContext& context)
{
    m_door.Update(context.GetTimeDelta());
}

void GameObjectSuctionHole::Render(GFX::Renderer& renderer)
{
    if (!IsShown())
        return;
    // The base class was given the back alone, so the door and vortex are drawn here.
    m_back.Render(renderer);
    m_door.RenderDoor(renderer);
    m_door.RenderVortex(renderer);
}
