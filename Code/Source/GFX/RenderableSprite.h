/// A sprite bound to a frame.
#pragma once

#include "GFX/Renderable.h"
#include "GFX/Sprite.h"

#include <cassert>
#include <memory>

namespace GFX
{
/// Owns a sprite and draws it at a frame. Empty, and drawing nothing, before `Initialise` and after `Terminate`.
class RenderableSprite : public Renderable
{
public:
    /// Makes a new sprite, in place of any earlier one.
    void Initialise(Frame& frame, const Texture* texture, const Vec2& position = {}, std::uint8_t layer = 0);
    void Terminate() override;
    void Render(Renderer& renderer) const override;

    bool IsInitialised() const { return m_sprite != nullptr; }

    /// Only while initialised.
    Sprite& GetSprite()
    {
        assert(m_sprite);
        return *m_sprite;
    }
    const Sprite& GetSprite() const
    {
        assert(m_sprite);
        return *m_sprite;
    }

protected:
    void Adopt(Frame& frame, std::unique_ptr<Sprite> sprite);

private:
    std::unique_ptr<Sprite> m_sprite;
};
} // namespace GFX
