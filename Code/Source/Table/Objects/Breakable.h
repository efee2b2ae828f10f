/// What pegs and blocks share: a metal, the hit points that go with it, and a more damaged picture after each hit.
#pragma once

#include "GFX/RenderableSpriteArray.h"
#include "Table/Objects/PhysicsObject.h"

#include <string_view>

class Breakable : public PhysicsObject
{
public:
    enum class Metal
    {
        Gold,
        Silver,
        Bronze,
        Indestructible,
        None, ///< Has no picture and never breaks.
    };

    /// The object if it is a peg or a block, otherwise null.
    static Breakable* From(GameObject& object);

    bool IsStatic() const override { return true; }
    void Reset() override;

    /// Takes a hit point. The last one hides the piece; it is for the table to take it out of play.
    void ProcessCollision(PhysicsObject& other, Time time) override;

    Metal GetMetal() const { return m_metal; }
    bool IsIndestructible() const { return m_metal == Metal::Indestructible; }

    /// Zero once destroyed, and always for a piece that cannot break.
    int GetHitsRemaining() const { return m_hitsRemaining; }

protected:
    /// A picture's id is the prefix followed by GOLD1, GOLD2 and so on, or by `indestructibleSuffix`.
    void Initialise(Metal metal, std::string_view texturePrefix, std::string_view indestructibleSuffix,
                    const CollidableObject& shape);

    virtual void OnDestroyed() {}

    GFX::RenderableSpriteArray m_pictures;

private:
    Metal m_metal = Metal::None;
    int m_hitsRemaining = 0;
};
