/// A hole with a turning vortex. A bean passes over it, losing half its speed in every step that it touches it.
#pragma once

#include "Engine/Collision/CollidableSphere.h"
#include "Table/Objects/Door.h"
#include "Table/Objects/PhysicsObject.h"

class GameObjectSuctionHole final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_SuctionHole";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// The door is closed until the first `Reset`, and open from then on.
    void Initialise(const Vec3& position);
    void Reset() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;

private:
    CollidableSphere m_sphere;
    GFX::RenderableSprite m_back;
    Door m_door;
};
