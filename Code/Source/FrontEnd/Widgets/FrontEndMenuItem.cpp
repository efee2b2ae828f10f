/*
 * Holds the state that menu items share and runs their highlight pulse. A pulse must first be set
 * with SetAnimationOnSelected; SetHighlighted then starts and stops it.
 */
#include "FrontEnd/Widgets/FrontEndMenuItem.h"

#include "Engine/Animation/AnimationSystem.h"

namespace
{
constexpr Time kPulsePeriod{750};
}

void FrontEndMenuItem::Initialise(int id)
{
    TerminateAnims();
    GuiSelectable::Initialise(id, &m_hotSpot);
    m_visible = true;
    SetActive(true);
    // This reaches the derived class's overrides, which may colour sprites or text, so whatever
    // they touch must be ready before Initialise is called.
    SetEnabled(true);
}

void FrontEndMenuItem::Terminate()
{
    TerminateAnims();
    GuiSelectable::Terminate();
}

bool FrontEndMenuItem::SetHighlighted(bool on)
{
    if (!IsHighlightable())
        return false;

    AnimationSystem& animations = AnimationSystem::GetInstance();
    // The check below keeps a repeated highlight from starting a running pulse again and replacing
    // its handle.
    if (!on)
        animations.StopAnim(m_pulseHandle);
    else if (!m_pulse.IsActive())
        m_pulseHandle = animations.StartAnim(m_pulse);
    return GuiSelectable::SetHighlighted(on);
}

void FrontEndMenuItem::SetEnabled(bool enabled)
{
    SetHighlightable(enabled);
    SetSelectable(enabled);
}

void FrontEndMenuItem::SetAnimationOnSelected(MenuPulse pulse)
{
    m_pulse.Initialise(MakeEndlessPulse(GetScaleForBounce(), pulse, kPulsePeriod));
}

void FrontEndMenuItem::TerminateAnims()
{
    m_flyIn.Terminate();
    m_flyOut.Terminate();
    m_pulse.Terminate();
}
