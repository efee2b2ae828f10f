/*
 * Draws a selectable text with one of two plates behind it. Both plates are attached to the item's
 * frame at Setup; the highlight flag only chooses which of them Render draws, ahead of the text.
 */
#include "FrontEnd/Widgets/FrontEndProfileSlot.h"

namespace
{
constexpr int kPlateWidth = 512;
constexpr int kPlateHeight = 64;
// Half of 512 is 256 and half of 64 is 32, so this centres the plate to within one unit.
constexpr Vec3 kPlateTopLeft{-257, 32, 1};
} // namespace

void FrontEndProfileSlot::Setup(const Vec3& position, int id)
{
    FrontEndMenuSelectableText::Setup({}, {position}, id);
    SetCustomHotSpot(kPlateWidth, kPlateHeight);
    m_litPlate.Setup({"PROFILE_SELECTED", 2, 1, kPlateTopLeft});
    m_plate.Setup({"PROFILE_UNSELECTED", 2, 1, kPlateTopLeft});
    GetFrame().AttachFrame(m_litPlate.GetFrame());
    GetFrame().AttachFrame(m_plate.GetFrame());
    m_lit = false;
}

void FrontEndProfileSlot::Terminate()
{
    m_litPlate.Terminate();
    m_plate.Terminate();
    FrontEndMenuSelectableText::Terminate();
}

void FrontEndProfileSlot::Render(GFX::Renderer& renderer)
{
    (m_lit ? m_litPlate : m_plate).Render(renderer);
    FrontEndMenuSelectableText::Render(renderer);
}

bool FrontEndProfileSlot::SetHighlighted(bool on)
{
    m_lit = on;
    return FrontEndMenuSelectableText::SetHighlighted(on);
}
