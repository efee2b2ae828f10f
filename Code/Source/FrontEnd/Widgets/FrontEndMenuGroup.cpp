/*
 * Runs a menu's items as one: it ends them together, passes the highlight on to them and gives
 * them staggered flights and a common pulse. The flights are built from the items' current
 * positions, so the items must be added and placed before SetAnimations, and that must come before
 * either flight is started. The animation methods go through GetMenuItems, which keeps the group's
 * order, and so the stagger follows it.
 */
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"

#include "Engine/Animation/AnimationSystem.h"

namespace
{
constexpr float kStaggerDistance = 5.0f;

AnimRamp::AnimRampSettings MakeRamp(FrontEndMenuItem& item, float from, float to, int durationMs)
{
    AnimRamp::AnimRampSettings ramp;
    ramp.duration = Time(durationMs);
    ramp.from = from;
    ramp.to = to;
    // The ramp writes into the item's own x coordinate, so the item must outlive the ramp. The
    // frame is not told of the change, hence Invalidate.
    ramp.target = &item.GetFrame().GetLocalX();
    ramp.style = RAMPSTYLE_COSINE;
    return ramp;
}
} // namespace

void FrontEndMenuGroup::Setup(const Vec3& position, int id)
{
    Clear();
    Initialise(id);
    SetLocalPosition(position);
}

void FrontEndMenuGroup::Terminate()
{
    for (GuiSelectable* item : GetItems())
        item->Terminate();
    GuiSelectableGroup::Terminate();
}

bool FrontEndMenuGroup::SetHighlighted(bool on)
{
    if (!on)
    {
        // Taking the highlight away clears every item, but giving it back lights only the one that
        // the group has as its highlighted item, if there is one.
        for (GuiSelectable* item : GetItems())
            item->SetHighlighted(false);
    }
    else if (GuiSelectable* item = GetHighlighted())
    {
        item->SetHighlighted(true);
    }
    return GuiSelectableGroup::SetHighlighted(on);
}

MenuAnimations FrontEndMenuGroup::SetAnimations(MenuAnimations animations)
{
    // These calls change this method's own copy, which is then returned; the caller's settings
    // stay as they were.
    SetFlyInAnimation(animations.flyIn);
    SetFlyOutAnimation(animations.flyOut);
    SetSelectedAnimation(animations.pulse);
    return animations;
}

void FrontEndMenuGroup::SetFlyInAnimation(MenuFlight& flight)
{
    int index = 0;
    for (FrontEndMenuItem* item : GetMenuItems())
    {
        // The steps add up because `flight` keeps its running total. From -100 the items start at
        // -100, -105, -115 and -130; with 500 ms and a stagger of 50 they take 500, 550, 650 and
        // 800 ms.
        flight.farX -= kStaggerDistance * index;
        flight.durationMs += flight.staggerMs * index;
        item->SetAnimationRampFlyIn(MakeRamp(*item, flight.farX, item->GetLocalPosition().x(), flight.durationMs));
        ++index;
    }
}

void FrontEndMenuGroup::SetFlyOutAnimation(MenuFlight& flight)
{
    int index = 0;
    for (FrontEndMenuItem* item : GetMenuItems())
    {
        // The same growing steps as in the flight in, but to the right: from 900 the items end at
        // 900, 905, 915 and 930.
        flight.farX += kStaggerDistance * index;
        flight.durationMs += flight.staggerMs * index;
        item->SetAnimationRampFlyOut(MakeRamp(*item, item->GetLocalPosition().x(), flight.farX, flight.durationMs));
        ++index;
    }
}

void FrontEndMenuGroup::SetSelectedAnimation(const MenuPulse& pulse)
{
    for (FrontEndMenuItem* item : GetMenuItems())
        item->SetAnimationOnSelected(pulse);
}

void FrontEndMenuGroup::StartAnimationFlyIn()
{
    for (FrontEndMenuItem* item : GetMenuItems())
        AnimationSystem::GetInstance().StartAnim(item->GetAnimationRampFlyIn());
    Invalidate();
}

void FrontEndMenuGroup::StartAnimationFlyOut()
{
    for (FrontEndMenuItem* item : GetMenuItems())
        AnimationSystem::GetInstance().StartAnim(item->GetAnimationRampFlyOut());
    Invalidate();
}

void FrontEndMenuGroup::TerminateAnims()
{
    for (FrontEndMenuItem* item : GetMenuItems())
        item->TerminateAnims();
}

std::vector<FrontEndMenuItem*> FrontEndMenuGroup::GetMenuItems()
{
    std::vector<FrontEndMenuItem*> menuItems;
    for (GuiSelectable* item : GetItems())
    {
        // The cast gives null for anything that is not a FrontEndMenuItem, and such items are left
        // out.
        if (auto* menuItem = dynamic_cast<FrontEndMenuItem*>(item))
            menuItems.push_back(menuItem);
    }
    return menuItems;
}
