/*
 * Gets a sprite from the resource factory, owns it, and hands it to the renderer with its frame's
 * world matrix.
 */
#include "GFX/RenderableSprite.h"

#include "Engine/Resources/ResourceFactory.h"
#include "GFX/Renderer.h"

namespace GFX
{
void RenderableSprite::Initialise(Frame& frame, const Texture* texture, const Vec2& position, std::uint8_t layer)
{
    Adopt(frame, ResourceFactory::GetInstance().CreateSprite(texture, position, layer));
}

void RenderableSprite::Adopt(Frame& frame, std::unique_ptr<Sprite> sprite)
{
    Renderable::Initialise(frame);
    m_sprite = std::move(sprite);
}

void RenderableSprite::Terminate()
{
    m_sprite.reset();
    Renderable::Terminate();
}

void RenderableSprite::Render(Renderer& renderer) const
{
    // Adopt sets frame and sprite together, so a sprite here means a frame too.
    if (m_sprite)
        renderer.RenderSprite(*m_sprite, GetFrame()->GetWorldMatrix());
}
} // namespace GFX
