/*
 * Turns sprites and tiles into textured quads, and quads into triangles for the graphics pipe.
 * Both go through RenderQuad, which binds the texture and then sends six vertices to
 * RenderGraphicsPrimitive. There the translations of the transform and the view are added, and the
 * virtual screen is scaled to the device. BeginScene has to set the blending and matrices before
 * any of this.
 */
#include "GFX/Renderer.h"

#include "Console/GX.h"
#include "Engine/Platform/GraphicsDevice_Platform.h"
#include "Engine/Platform/Texture_WII.h"
#include "GFX/Background.h"
#include "GFX/Camera.h"
#include "GFX/GraphicsPrimitive.h"
#include "GFX/Sprite.h"

#include <array>
#include <cmath>

namespace GFX
{
namespace
{
// Maps layers 0 to 255 onto depths 0 to 1.
constexpr float kDeepestLayer = 255.0f;
constexpr std::size_t kVerticesPerQuad = 6;

/// The pipe's origin is the middle of the picture; without a camera, ours is its bottom-left corner.
constexpr Vec3 kFixedView{-Renderer::kScreenWidth / 2, -Renderer::kScreenHeight / 2, 0.0f};

struct Quad
{
    Vec3 topLeft;
    Vec3 topRight;
    Vec3 bottomLeft;
    Vec3 bottomRight;
};

Quad MakeQuad(float left, float top, float width, float height, float z)
{
    return {{left, top, z}, {left + width, top, z}, {left, top - height, z}, {left + width, top - height, z}};
}

void RotateAnticlockwise(Quad& quad, float radians)
{
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The new corner is complete before the old one is overwritten, so both sums use the old x. A
    // quarter turn takes (1, 0) to (0, 1).
    for (Vec3* corner : {&quad.topLeft, &quad.topRight, &quad.bottomLeft, &quad.bottomRight})
        *corner = {corner->x() * cosine - corner->y() * sine, corner->x() * sine + corner->y() * cosine, corner->z()};
}

void RenderQuad(Renderer& renderer, const Quad& quad, const Texture& texture, const Colour& colour,
                const Matrix44& transform)
{
    std::array<GraphicsPrimitive::Vertex, kVerticesPerQuad> buffer;
    GraphicsPrimitive primitive(buffer);
    const auto push = [&](const Vec3& corner, float u, float v) {
        primitive.SetUV({u, v});
        primitive.PushVertex(corner);
    };
    const Vec2& low = texture.GetTextureTL();
    const Vec2& high = texture.GetTextureBR();

    primitive.BeginPrim();
    primitive.SetTransform(transform);
    primitive.SetColour(colour);
    // Two triangles share the diagonal from top left to bottom right. PushVertex drops what the
    // buffer cannot hold, so kVerticesPerQuad must match the number of pushes.
    push(quad.bottomLeft, low.x(), high.y());
    push(quad.topLeft, low.x(), low.y());
    push(quad.bottomRight, high.x(), high.y());
    push(quad.topLeft, low.x(), low.y());
    push(quad.topRight, high.x(), low.y());
    push(quad.bottomRight, high.x(), high.y());
    primitive.EndPrim();

    renderer.SetTexture(&texture);
    renderer.RenderGraphicsPrimitive(primitive);
}
} // namespace

void Renderer::BeginScene()
{
    GXSetBlendMode(GX_BLEND_ALPHA);
    GXSetPositionMatrix(MTXIdentity());
    GXSetTextureMatrix(MTXIdentity());
}

void Renderer::RenderSprite(const Sprite& sprite, const Matrix44& transform)
{
    const Texture* texture = sprite.GetTexture();
    if (!texture)
        return;

    const float width = sprite.GetHorizontalScale() * texture->GetWidth();
    const float height = sprite.GetVerticalScale() * texture->GetHeight();
    // The justification counts half widths: at x 100 a sprite 64 wide has its left edge at 100, 68
    // or 36 for left, centre and right.
    const float left =
        sprite.GetPosition().x() - 0.5f * width * static_cast<float>(sprite.GetHorizontalJustification());
    // Added, since y runs up: a sprite 32 high at y 100 has its top at 100, 116 or 132.
    const float top = sprite.GetPosition().y() + 0.5f * height * static_cast<float>(sprite.GetVerticalJustification());

    Quad quad = MakeQuad(left, top, width, height, sprite.GetLayer() / kDeepestLayer);
    // The corners are still relative to the frame, so this turns them about its origin; the
    // transform is added afterwards.
    if (sprite.GetRotationRadiansZ() != 0.0f)
        RotateAnticlockwise(quad, sprite.GetRotationRadiansZ());
    RenderQuad(*this, quad, *texture, sprite.GetColour(), transform);
}

void Renderer::RenderTileSet(const TileSet& tileSet, const Matrix44& transform)
{
    // The tile set's frame already gives a world position, so the transform moves the tiles
    // further.
    const Vec3 origin = tileSet.GetFrame().GetWorldPosition();
    for (int row = 0; row < tileSet.GetNumRows(); ++row)
    {
        for (int column = 0; column < tileSet.GetNumColumns(); ++column)
        {
            const Texture* texture = tileSet.GetTexture(column, row);
            if (!texture)
                continue;
            // Rows run down the screen: from y 600 with a step of 128, row 2 has its top at 344.
            const Quad quad = MakeQuad(origin.x() + column * tileSet.GetXStep(), origin.y() - row * tileSet.GetYStep(),
                                       texture->GetWidth(), texture->GetHeight(), origin.z());
            RenderQuad(*this, quad, *texture, COLOUR_WHITE, transform);
        }
    }
}

void Renderer::RenderBackground(const Background& background, const Matrix44& transform)
{
    RenderTileSet(background.GetTileSet(), transform);
}

void Renderer::SetTexture(const Texture* texture)
{
    GXSetShading(texture ? GX_SHADE_MODULATE : GX_SHADE_COLOUR);
    if (!texture)
        return;

    const auto& hardwareTexture = static_cast<const Texture_WII&>(*texture);
    // Indexed pixels get their colours from a lookup table, so that has to be loaded as well.
    if (hardwareTexture.IsIndexedFormat())
        GXLoadTlut(hardwareTexture.GetTlutObj());
    GXBindTexture(hardwareTexture.GetTexObj());
}

void Renderer::RenderGraphicsPrimitive(const GraphicsPrimitive& primitive)
{
    const std::span<const GraphicsPrimitive::Vertex> vertices = primitive.GetVertices();
    if (vertices.empty())
        return;

    const float scaleX = GraphicsDevice_Platform::GetDeviceWidth() / kScreenWidth;
    const float scaleY = GraphicsDevice_Platform::GetDeviceHeight() / kScreenHeight;
    const Vec3 view = m_camera ? m_camera->GetWorld2CameraMatrix().GetTransform() : kFixedView;
    // Without a camera, (400, 300) comes out at (0, 0), the middle of the picture. On a device 640
    // wide scaleX is 0.8, so x 0 lands at -320.
    const Vec3 offset = primitive.GetTransform().GetTransform() + view;

    GXBegin(GX_TRIANGLES, static_cast<int>(vertices.size()));
    for (const auto& [position, uv, colour] : vertices)
        GXVertex((position.x() + offset.x()) * scaleX, (position.y() + offset.y()) * scaleY,
                 {colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetAlpha()}, uv.x(), uv.y());
    GXEnd();
}
} // namespace GFX
