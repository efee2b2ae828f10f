/*
 * Shows one texture out of a set as a menu item, dimmed when it is disabled and stretched sideways
 * by the pulse. Both Setup overloads end in Initialise, which loads the set before the base class
 * enables the item. A change of texture also refits the hot spot, so the area that can be clicked
 * matches the picture on show.
 */
#include "FrontEnd/Widgets/FrontEndMenuSelectableIconArray.h"

#include "Engine/Resources/ResourceManager.h"
#include "Game/Helpers.h"

namespace
{
constexpr std::uint8_t kEnabledAlpha = 255;
constexpr std::uint8_t kDisabledAlpha = 128;
} // namespace

void FrontEndMenuSelectableIconArray::Initialise(int id, GFX::TextureSpan textures)
{
    m_icons.Initialise(GetFrame(), textures);
    FrontEndMenuItem::Initialise(id);
    UpdateHotSpot();
}

void FrontEndMenuSelectableIconArray::Setup(std::span<const std::string_view> textureIds, const Vec3& position, int id)
{
    Initialise(id, FindTextures(textureIds));
    SetLocalPosition(position);
}

void FrontEndMenuSelectableIconArray::Setup(std::string_view textureId, const Vec3& position, int id)
{
    // Treats the single id as a list of one. The span points at this method's parameter, so it is
    // good only during the call.
    Setup(std::span(&textureId, 1), position, id);
}

void FrontEndMenuSelectableIconArray::Terminate()
{
    FrontEndMenuItem::Terminate();
    m_icons.Terminate();
}

void FrontEndMenuSelectableIconArray::Render(GFX::Renderer& renderer)
{
    if (IsShown())
        m_icons.Render(renderer);
}

void FrontEndMenuSelectableIconArray::SetTexture(int index)
{
    m_icons.GetSpriteArray().SetTexture(index);
    // The textures may differ in size, so the hot spot is measured again.
    UpdateHotSpot();
}

int FrontEndMenuSelectableIconArray::GetCurrentTextureIndex() const
{
    return m_icons.GetSpriteArray().GetCurrentIndex();
}

void FrontEndMenuSelectableIconArray::SetAlpha(std::uint8_t alpha)
{
    m_icons.GetSprite().SetAlpha(alpha);
}

void FrontEndMenuSelectableIconArray::Reset()
{
    m_icons.GetSprite().SetScale(1.0f);
}

void FrontEndMenuSelectableIconArray::SetHighlightable(bool on)
{
    // SetSelectable writes the same alpha, so the later call decides the look. SetEnabled gives
    // both the same flag.
    SetAlpha(on ? kEnabledAlpha : kDisabledAlpha);
    FrontEndMenuItem::SetHighlightable(on);
}

void FrontEndMenuSelectableIconArray::SetSelectable(bool on)
{
    SetAlpha(on ? kEnabledAlpha : kDisabledAlpha);
    FrontEndMenuItem::SetSelectable(on);
}

bool FrontEndMenuSelectableIconArray::SetHighlighted(bool on)
{
    // An item that cannot be highlighted refuses here, and its scale is left alone.
    if (!FrontEndMenuItem::SetHighlighted(on))
        return false;
    // The base class has stopped the pulse by now, so the scale set here is not overwritten by it.
    if (!on)
        Reset();
    return true;
}

float& FrontEndMenuSelectableIconArray::GetScaleForBounce()
{
    return m_icons.GetSprite().GetHorizontalScale();
}

void FrontEndMenuSelectableIconArray::UpdateHotSpot()
{
    Helper_UpdateHotSpot(GetTexture(), GetHotSpotRect());
}
