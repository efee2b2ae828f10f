/*
 * Draws a menu button from two sprites on one frame, a coloured bean below and an icon on top. The
 * colour and type enums serve directly as texture indices. Setup picks the colour from the type
 * and goes through Initialise, and SetupAsBackButton goes through Setup before it joins the menu.
 * Greying out tints both sprites, while the highlight pulse stretches the bean alone.
 */
#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"

#include "Engine/Gui/GuiSelectableGroup.h"
#include "FrontEnd/Widgets/MenuArt.h"
#include "Game/Helpers.h"

namespace
{
using Bean = FrontEndMenuBeanButton;

constexpr std::string_view kBeanTextures[] = {"BEANBUTTON_RED", "BEANBUTTON_GREEN", "BEANBUTTON_ORANGE"};
constexpr std::string_view kIconTextures[] = {"BUTTONTYPE_OK", "BUTTONTYPE_CANCEL", "BUTTONTYPE_BACK",
                                              "BUTTONTYPE_FORWARD", "BUTTONTYPE_RESTART"};
// Indexed by eButtonType, so the order must follow that enum: BACK is 2 and picks the third entry,
// RED.
constexpr Bean::eButtonColour kUsualColours[] = {Bean::GREEN, Bean::RED, Bean::RED, Bean::GREEN, Bean::ORANGE};
} // namespace

void FrontEndMenuBeanButton::Initialise(int id, eButtonType type, eButtonColour colour)
{
    m_bean.Initialise(GetFrame(), FindTextures(kBeanTextures));
    m_icon.Initialise(GetFrame(), FindTextures(kIconTextures));
    m_bean.GetSpriteArray().SetTexture(colour);
    m_icon.GetSpriteArray().SetTexture(type);
    // Enabling the item in here calls GreyOut through the overrides below, so both sprites must be
    // set up first.
    FrontEndMenuItem::Initialise(id);
    // The clickable area comes from the bean's current texture, so this must follow the choice of
    // colour.
    Helper_UpdateHotSpot(m_bean.GetSprite().GetTexture(), GetHotSpotRect());
}

void FrontEndMenuBeanButton::Setup(eButtonType type, const Vec3& position, int id)
{
    Initialise(id, type, kUsualColours[type]);
    SetLocalPosition(position);
}

void FrontEndMenuBeanButton::SetupAsBackButton(GuiSelectableGroup& menu, int id)
{
    Setup(BACK, Helper_GetBackButtonLocation(&menu.GetFrame()), id);
    menu.AddItem(*this);
}

void FrontEndMenuBeanButton::Terminate()
{
    FrontEndMenuItem::Terminate();
    m_icon.Terminate();
    m_bean.Terminate();
}

void FrontEndMenuBeanButton::Render(GFX::Renderer& renderer)
{
    if (!IsActive())
        return;
    m_bean.Render(renderer);
    m_icon.Render(renderer);
}

void FrontEndMenuBeanButton::SetHighlightable(bool on)
{
    GreyOut(!on);
    FrontEndMenuItem::SetHighlightable(on);
}

void FrontEndMenuBeanButton::SetSelectable(bool on)
{
    GreyOut(!on);
    FrontEndMenuItem::SetSelectable(on);
}

bool FrontEndMenuBeanButton::SetHighlighted(bool on)
{
    // The pulse can stop at any width, so the bean goes back to its normal scale.
    if (!on)
        m_bean.GetSprite().SetScale(1.0f);
    return FrontEndMenuItem::SetHighlighted(on);
}

float& FrontEndMenuBeanButton::GetScaleForBounce()
{
    return m_bean.GetSprite().GetHorizontalScale();
}

void FrontEndMenuBeanButton::GreyOut(bool grey)
{
    const Colour colour = grey ? MenuArt::kDisabled : MenuArt::kNormal;
    m_bean.GetSprite().SetColour(colour);
    m_icon.GetSprite().SetColour(colour);
}
