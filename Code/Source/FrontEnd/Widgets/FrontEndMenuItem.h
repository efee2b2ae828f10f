/// The base of every menu item: a hot spot, a flight in and out, and a pulse while it is highlighted.
#pragma once

#include "Engine/Animation/AnimPulse.h"
#include "Engine/Animation/AnimRamp.h"
#include "Engine/Gui/GuiHotSpotRect.h"
#include "Engine/Gui/GuiSelectable.h"
#include "FrontEnd/Widgets/MenuAnimations.h"

class FrontEndMenuItem : public GuiSelectable
{
public:
    /// Starts the item afresh: shown, enabled and at rest, whatever its last visit left behind.
    void Initialise(int id);
    void Terminate() override;
    bool SetHighlighted(bool on) override;

    /// Lets the player highlight and choose the item, or greys it out and skips it.
    void SetEnabled(bool enabled);
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }

    void SetAnimationRampFlyIn(const AnimRamp::AnimRampSettings& settings) { m_flyIn.Initialise(settings); }
    void SetAnimationRampFlyOut(const AnimRamp::AnimRampSettings& settings) { m_flyOut.Initialise(settings); }
    void SetAnimationOnSelected(MenuPulse pulse);
    AnimRamp& GetAnimationRampFlyIn() { return m_flyIn; }
    AnimRamp& GetAnimationRampFlyOut() { return m_flyOut; }
    void TerminateAnims();

    /// The value that the pulse animates.
    virtual float& GetScaleForBounce() = 0;

protected:
    GuiHotSpotRect& GetHotSpotRect() { return m_hotSpot; }
    bool IsShown() const { return IsActive() && m_visible; }

private:
    GuiHotSpotRect m_hotSpot;
    AnimRamp m_flyIn;
    AnimRamp m_flyOut;
    AnimPulse m_pulse;
    int m_pulseHandle = kNoHandle;
    bool m_visible = true;
};
