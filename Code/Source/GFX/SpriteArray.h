/// A sprite that flips between several textures.
#pragma once

#include "Engine/Core/Array.h"
#include "GFX/Sprite.h"

namespace GFX
{
/// A sprite with a list of textures, of which it shows one.
class SpriteArray : public Sprite
{
public:
    /// Copies the list and shows its first texture.
    void SetTextures(TextureSpan textures);
    /// An index outside the list shows nothing.
    void SetTexture(int index);

    int GetNumTextures() const { return m_textures.GetSize(); }
    int GetCurrentIndex() const { return m_currentIndex; }

private:
    Array<const Texture*> m_textures;
    int m_currentIndex = 0;
};
} // namespace GFX
