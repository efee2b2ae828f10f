/// A button in the shape of a bean, with an icon on it. The bean swells sideways while it is highlighted.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuItem.h"
#include "GFX/RenderableSpriteArray.h"

class GuiSelectableGroup;

class FrontEndMenuBeanButton : public FrontEndMenuItem
{
public:
    enum eButtonType : int
    {
        OK,
        CANCEL,
        BACK,
        FORWARD,
        RESTART
    };

    enum eButtonColour : int
    {
        RED,
        GREEN,
        ORANGE
    };

    void Initialise(int id, eButtonType type, eButtonColour colour);
    /// Initialises and places a bean of the icon's usual colour: green goes on, red goes back, orange tries again.
    void Setup(eButtonType type, const Vec3& position, int id = 0);
    /// Makes this the back button of a menu, in the corner of the screen where every back button stands.
    void SetupAsBackButton(GuiSelectableGroup& menu, int id);
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

    void SetHighlightable(bool on) override;
    void SetSelectable(bool on) override;
    bool SetHighlighted(bool on) override;
    float& GetScaleForBounce() override;

private:
    void GreyOut(bool grey);

    GFX::RenderableSpriteArray m_bean;
    GFX::RenderableSpriteArray m_icon;
};
