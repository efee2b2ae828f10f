/// A menu of up to three bean buttons, which it owns. A button's id is its index.
#pragma once

#include "FrontEnd/Widgets/FrontEndMenuBeanButton.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"

#include <array>
#include <span>

/// One button of a row: its icon and its place relative to the row.
struct BeanLayout
{
    FrontEndMenuBeanButton::eButtonType type;
    Vec3 position;
};

class FrontEndButtonRow : public FrontEndMenuGroup
{
public:
    void Setup(std::span<const BeanLayout> buttons, const Vec3& position = {}, int id = 0);

    FrontEndMenuBeanButton& GetButton(int index) { return m_buttons[index]; }

private:
    static constexpr std::size_t kMaxButtons = 3;

    std::array<FrontEndMenuBeanButton, kMaxButtons> m_buttons;
};
