/*
 * Sets up each button with its index as id and adds it to the menu group, which then handles it as
 * an item.
 */
#include "FrontEnd/Widgets/FrontEndButtonRow.h"

#include <cassert>

void FrontEndButtonRow::Setup(std::span<const BeanLayout> buttons, const Vec3& position, int id)
{
    assert(buttons.size() <= kMaxButtons);
    FrontEndMenuGroup::Setup(position, id);
    for (int index = 0; index < std::ssize(buttons); ++index)
    {
        m_buttons[index].Setup(buttons[index].type, buttons[index].position, index);
        AddItem(m_buttons[index]);
    }
}
