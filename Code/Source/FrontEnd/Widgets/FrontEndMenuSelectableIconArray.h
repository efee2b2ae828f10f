/// A picture that shows one of several textures: a medal, a lock, a flag, a volume bar.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuItem.h"
#include "GFX/RenderableSpriteArray.h"

#include <cstdint>
#include <span>
#include <string_view>

class FrontEndMenuSelectableIconArray : public FrontEndMenuItem
{
public:
    /// Shows the first of the textures.
    void Initialise(int id, GFX::TextureSpan textures);
    /// Initialises the picture from texture ids and places it.
    void Setup(std::span<const std::string_view> textureIds, const Vec3& position, int id = 0);
    void Setup(std::string_view textureId, const Vec3& position, int id = 0);
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

    void SetTexture(int index);
    int GetCurrentTextureIndex() const;
    const GFX::Texture* GetTexture() const { return m_icons.GetSprite().GetTexture(); }
    void SetAlpha(std::uint8_t alpha);
    void Reset();

    void SetHighlightable(bool on) override;
    void SetSelectable(bool on) override;
    bool SetHighlighted(bool on) override;
    float& GetScaleForBounce() override;

private:
    void UpdateHotSpot();

    GFX::RenderableSpriteArray m_icons;
};
