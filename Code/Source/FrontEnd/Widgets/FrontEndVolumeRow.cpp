/*
 * Combines two arrows and a bar into one menu row, with the label in a second group that is
 * animated, drawn and highlighted alongside it. The bar's current texture index is the volume
 * level itself: Setup and Step write it, and GetVolume converts it back.
 */
#include "FrontEnd/Widgets/FrontEndVolumeRow.h"

#include <algorithm>

namespace
{
using Direction = FrontEndArrow::Direction;

constexpr std::string_view kBarTextures[] = {"SOUNDBAR_0", "SOUNDBAR_1", "SOUNDBAR_2",
                                             "SOUNDBAR_3", "SOUNDBAR_4", "SOUNDBAR_5"};
constexpr int kTopLevel = static_cast<int>(std::size(kBarTextures)) - 1;

constexpr Vec3 kArrowOffset{150, 0, 0};
constexpr Vec3 kLabelOffset{-2, 50, -1};
} // namespace

void FrontEndVolumeRow::Setup(std::wstring_view label, const Vec3& position, float volume)
{
    FrontEndMenuGroup::Setup();
    m_down.Setup(Direction::Left, position - kArrowOffset, ITEM_DOWN);
    m_bar.Setup(kBarTextures, position, ITEM_BAR);
    // With a top level of 5, a volume of 0.5 gives 2.5, cut to level 2, which GetVolume returns as
    // 0.4. The clamp keeps a volume outside 0 to 1 within the textures.
    m_bar.SetTexture(std::clamp(static_cast<int>(volume * kTopLevel), 0, kTopLevel));
    m_up.Setup(Direction::Right, position + kArrowOffset, ITEM_UP);
    // Added in the order of EItem, because HighlightIndex is given ITEM_BAR as an index.
    AddItem(m_down);
    AddItem(m_bar);
    AddItem(m_up);

    m_label.Setup(label, {position + kLabelOffset});
    m_labels.Setup();
    m_labels.AddItem(m_label);
    GetFrame().AttachFrame(m_labels.GetFrame());

    for (FrontEndMenuGroup* group : {static_cast<FrontEndMenuGroup*>(this), &m_labels})
    {
        group->SetAnimations(kSweepAnimations);
        group->StartAnimationFlyIn();
    }
    HighlightIndex(ITEM_BAR);
    SetHighlighted(false);
}

void FrontEndVolumeRow::Terminate()
{
    m_labels.Terminate();
    FrontEndMenuGroup::Terminate();
}

void FrontEndVolumeRow::Render(GFX::Renderer& renderer)
{
    FrontEndMenuGroup::Render(renderer);
    m_labels.Render(renderer);
}

bool FrontEndVolumeRow::SetHighlighted(bool on)
{
    // The label is not one of this group's own items, so it has to be told separately.
    m_label.SetHighlighted(on);
    return FrontEndMenuGroup::SetHighlighted(on);
}

bool FrontEndVolumeRow::Step(Direction direction)
{
    const int level = m_bar.GetCurrentTextureIndex() + (direction == Direction::Left ? -1 : 1);
    if (level < 0 || level > kTopLevel)
        return false;
    m_bar.SetTexture(level);
    return true;
}

float FrontEndVolumeRow::GetVolume() const
{
    return static_cast<float>(m_bar.GetCurrentTextureIndex()) / kTopLevel;
}

FrontEndArrow& FrontEndVolumeRow::GetArrow(Direction direction)
{
    return direction == Direction::Left ? m_down : m_up;
}
