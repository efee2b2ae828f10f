/// Tells what the current front-end screen shows, in the order in which a player reads it: row by row from the top.
#pragma once

#include "Engine/Gui/GuiComponent.h"

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

/// To be made before the screen is entered, since it supplies the ticks and medals that it can tell apart.
class ScreenReader
{
public:
    ScreenReader();

    /// A line for each row, of its texts and pictures' ids. A tick is +, a cross -, and the test's wording of text 49
    /// is #49. The header's title is the first row.
    std::vector<std::string> GetRows() const;
    /// The ticks and crosses alone, with a space between the rows.
    std::string GetTicks() const;

    /// The first widget of a class that is on the screen.
    template <typename Widget>
    static Widget& Find()
    {
        for (GuiComponent* widget : GetWidgets())
        {
            if (auto* found = dynamic_cast<Widget*>(widget))
                return *found;
        }
        std::abort();
    }

private:
    struct Item
    {
        Vec3 position;
        std::string content;
    };

    static std::span<GuiComponent* const> GetWidgets();
    void Collect(const GuiComponent& widget, std::vector<Item>& items) const;
    std::vector<std::vector<Item>> ReadRows() const;

    std::vector<std::string> m_pictureIds;
};
