/// A menu whose items fly in and out one after another and share one pulse.
#pragma once

#include "Engine/Gui/GuiSelectableGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuItem.h"
#include "FrontEnd/Widgets/MenuAnimations.h"

#include <vector>

class FrontEndMenuGroup : public GuiSelectableGroup
{
public:
    /// Starts an empty group at a place on the screen. Its items are placed relative to it.
    void Setup(const Vec3& position = {}, int id = 0);
    /// Terminates the items too.
    void Terminate() override;
    bool SetHighlighted(bool on) override;

    /// Sets the flights and the pulse of the items, which must stand at their resting places. Returns the settings as
    /// the last item left them, for a second group that carries the stagger on.
    MenuAnimations SetAnimations(MenuAnimations animations);
    /// Each item flies further and for longer than the one before it; `flight` is left as the last item's.
    void SetFlyInAnimation(MenuFlight& flight);
    void SetFlyOutAnimation(MenuFlight& flight);
    void SetSelectedAnimation(const MenuPulse& pulse);

    void StartAnimationFlyIn();
    void StartAnimationFlyOut();
    void TerminateAnims();
    /// The flights write straight into the items' positions; this makes the new positions count.
    void Invalidate() { GetFrame().Invalidate(); }

private:
    /// The items that can be animated, which nested groups cannot.
    std::vector<FrontEndMenuItem*> GetMenuItems();
};
