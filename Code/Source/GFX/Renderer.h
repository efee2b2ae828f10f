/// The immediate-mode 2-D renderer that everything on screen is drawn through.
#pragma once

#include "Engine/Core/Colour.h"
#include "Engine/Core/Matrix44.h"

namespace GFX
{
class Background;
class Camera;
class GraphicsPrimitive;
class Sprite;
class Texture;
class TileSet;

/// Draws on a virtual screen of 800 x 600 units with y up. Nothing is sorted or depth-tested: what is drawn later
/// covers what was drawn earlier. Of a transform only the translation is applied.
class Renderer
{
public:
    static constexpr float kScreenWidth = 800.0f;
    static constexpr float kScreenHeight = 600.0f;

    /// The camera for all later drawing. With none, (0, 0) is the bottom-left corner of the screen.
    void SetCamera(Camera* camera) { m_camera = camera; }
    Camera* GetCamera() const { return m_camera; }

    /// A note for the renderer's users; the graphics device has the colour that frames are cleared to.
    void SetClearColour(const Colour& colour) { m_clearColour = colour; }
    const Colour& GetClearColour() const { return m_clearColour; }

    /// Sets the graphics pipe up for blended 2-D drawing, once a frame.
    void BeginScene();
    void EndScene() {}

    void RenderSprite(const Sprite& sprite, const Matrix44& transform = {});
    void RenderTileSet(const TileSet& tileSet, const Matrix44& transform = {});
    void RenderBackground(const Background& background, const Matrix44& transform = {});

    /// Binds the texture of the primitives that follow; null draws them in their vertex colours alone.
    void SetTexture(const Texture* texture);
    void RenderGraphicsPrimitive(const GraphicsPrimitive& primitive);

private:
    Camera* m_camera = nullptr;
    Colour m_clearColour{0, 0, 0, 0};
};
} // namespace GFX
