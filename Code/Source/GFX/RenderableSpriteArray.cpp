/*
 * Puts a sprite array where the base keeps a plain sprite, and casts it back on request.
 */
#include "GFX/RenderableSpriteArray.h"

#include "Engine/Resources/ResourceFactory.h"

namespace GFX
{
void RenderableSpriteArray::Initialise(Frame& frame, TextureSpan textures)
{
    Adopt(frame, ResourceFactory::GetInstance().CreateSpriteArray(textures, {}, 0));
}

SpriteArray& RenderableSpriteArray::GetSpriteArray()
{
    // The inherited Initialise may have left a plain sprite, which the static_cast would not
    // notice.
    assert(dynamic_cast<SpriteArray*>(&GetSprite()));
    return static_cast<SpriteArray&>(GetSprite());
}

const SpriteArray& RenderableSpriteArray::GetSpriteArray() const
{
    assert(dynamic_cast<const SpriteArray*>(&GetSprite()));
    return static_cast<const SpriteArray&>(GetSprite());
}
} // namespace GFX
