/// A sprite array bound to a frame.
#pragma once

#include "GFX/RenderableSprite.h"
#include "GFX/SpriteArray.h"

namespace GFX
{
/// A renderable sprite whose sprite can flip between several textures.
class RenderableSpriteArray : public RenderableSprite
{
public:
    using RenderableSprite::Initialise;
    /// Makes a new sprite array over a copy of the list, showing its first texture.
    void Initialise(Frame& frame, TextureSpan textures);

    /// Only while initialised with a list of textures.
    SpriteArray& GetSpriteArray();
    const SpriteArray& GetSpriteArray() const;
};
} // namespace GFX
