/*
 * Shows one of a list of textures by index; an index outside the list shows nothing.
 */
#include "GFX/SpriteArray.h"

namespace GFX
{
void SpriteArray::SetTextures(TextureSpan textures)
{
    m_textures.SetArray(textures);
    SetTexture(0);
}

void SpriteArray::SetTexture(int index)
{
    m_currentIndex = index;
    Sprite::SetTexture(index >= 0 && index < GetNumTextures() ? m_textures[index] : nullptr);
}
} // namespace GFX
