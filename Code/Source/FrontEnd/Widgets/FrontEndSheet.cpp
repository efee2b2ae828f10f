/*
 * Creates menu items on the heap, registers them with the group and keeps them alive while it uses
 * them. Each public method adds its item first and sets it up afterwards.
 */
#include "FrontEnd/Widgets/FrontEndSheet.h"

template <typename Item>
Item& FrontEndSheet::Add()
{
    auto& item = static_cast<Item&>(*m_ownedItems.emplace_back(std::make_unique<Item>()));
    AddItem(item);
    return item;
}

void FrontEndSheet::Terminate()
{
    // The group was given these items, so it is shut down while they still exist.
    FrontEndMenuGroup::Terminate();
    m_ownedItems.clear();
}

FrontEndMenuSelectableText& FrontEndSheet::AddText(std::wstring_view text, const TextLayout& layout)
{
    auto& item = Add<FrontEndMenuSelectableText>();
    item.Setup(text, layout);
    return item;
}

void FrontEndSheet::AddPicture(std::string_view textureId, const Vec3& position)
{
    Add<FrontEndMenuSelectableIconArray>().Setup(textureId, position);
}

void FrontEndSheet::AddTick(bool achieved, const Vec3& position)
{
    AddPicture(achieved ? "PROGRESSION_TICK" : "PROGRESSION_CROSS", position);
}

void FrontEndSheet::AddMedal(ETableLockState state, const Vec3& position)
{
    Add<FrontEndMedalIcon>().Setup(state, position);
}
