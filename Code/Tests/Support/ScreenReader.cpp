/*
 * Turns the widgets of the current front-end screen into rows of short text that a test can
 * compare. Widgets are flattened into items with a position and a content, blank ones are dropped,
 * and the rest are sorted into rows from the top and from left to right. Pictures are recognised
 * by comparing texture pointers, so the constructor makes sure that a texture exists for each id
 * it knows.
 */
#include "Tests/Support/ScreenReader.h"

#include "Engine/Resources/ResourceManager.h"
#include "FrontEnd/GameStateFrontEndBase.h"
#include "Game/StateMachine.h"
#include "Tests/Support/BlankTexture.h"

#include <algorithm>

namespace
{
constexpr int kPictureSize = 44;
/// What stands less than this below the top item of a row belongs to that row.
constexpr float kRowHeight = 12.0f;
// Higher up than the other items are expected to be, so that the title sorts first.
constexpr Vec3 kHeaderPosition{0, 1000, 0};

std::string Shorten(std::wstring_view text)
{
    // "text 49 in 0" becomes "#49". Wording of another language keeps its ending, as in "#49 in
    // 1", and so shows up in a comparison.
    constexpr std::pair<std::string_view, std::string_view> kShortForms[] = {
        {"text ", "#"}, {"TEXT ", "#"}, {" in 0", ""}, {" IN 0", ""}};

    std::string line(text.begin(), text.end());
    for (const auto& [longForm, shortForm] : kShortForms)
    {
        for (auto at = line.find(longForm); at != std::string::npos; at = line.find(longForm))
            line.replace(at, longForm.size(), shortForm);
    }
    return line;
}

std::string NamePicture(const std::string& id)
{
    if (id == "PROGRESSION_TICK")
        return "+";
    return id == "PROGRESSION_CROSS" ? "-" : id;
}
} // namespace

ScreenReader::ScreenReader() : m_pictureIds{"PROGRESSION_TICK", "PROGRESSION_CROSS", "MEDAL_LOCKED", "MEDAL_UNLOCKED"}
{
    for (const std::string metal : {"BRONZE", "SILVER", "GOLD"})
        m_pictureIds.insert(m_pictureIds.end(),
                            {"MEDAL_" + metal, "MEDAL_LARGE_" + metal, "MEDAL_" + metal + "_CONGRATS"});
    for (const std::string& id : m_pictureIds)
    {
        // A texture that is already loaded is kept, so that the screen and this reader share it.
        if (!FindTexture(id))
            AddBlankTexture(id, kPictureSize, kPictureSize);
    }
}

std::vector<std::string> ScreenReader::GetRows() const
{
    std::vector<std::string> lines;
    for (const auto& row : ReadRows())
    {
        std::string& line = lines.emplace_back();
        for (const Item& item : row)
            line += (line.empty() ? "" : " | ") + item.content;
    }
    return lines;
}

std::string ScreenReader::GetTicks() const
{
    std::string ticks;
    for (const auto& row : ReadRows())
    {
        std::string marks;
        for (const Item& item : row)
        {
            if (item.content == "+" || item.content == "-")
                marks += item.content;
        }
        // A row without marks adds no space: rows of "+-", nothing and "+" give "+- +".
        ticks += (ticks.empty() || marks.empty() ? "" : " ") + marks;
    }
    return ticks;
}

std::span<GuiComponent* const> ScreenReader::GetWidgets()
{
    const StateMachine& machine = StateMachine::GetInstance();
    // The cast throws if the current state is not a front-end screen.
    return dynamic_cast<const GameStateFrontEndBase&>(machine.GetGameState(machine.GetCurrentState())).GetShown();
}

void ScreenReader::Collect(const GuiComponent& widget, std::vector<Item>& items) const
{
    if (const auto* group = dynamic_cast<const GuiSelectableGroup*>(&widget))
    {
        for (const GuiSelectable* item : group->GetItems())
            Collect(*item, items);
    }
    else if (const auto* header = dynamic_cast<const FrontEndMenuHeader*>(&widget))
    {
        items.push_back({kHeaderPosition, Shorten(header->GetTitle())});
    }
    else if (const auto* text = dynamic_cast<const FrontEndMenuSelectableText*>(&widget))
    {
        items.push_back({text->GetWorldPosition(), Shorten(text->GetTextItem().GetText())});
    }
    else if (const auto* picture = dynamic_cast<const FrontEndMenuSelectableIconArray*>(&widget))
    {
        const auto id = std::ranges::find(m_pictureIds, picture->GetTexture(),
                                          [](const std::string& each) { return FindTexture(each); });
        // A picture with a texture outside the known ids is left out of the rows.
        if (id != m_pictureIds.end())
            items.push_back({picture->GetWorldPosition(), NamePicture(*id)});
    }
}

std::vector<std::vector<ScreenReader::Item>> ScreenReader::ReadRows() const
{
    std::vector<Item> items;
    for (const GuiComponent* widget : GetWidgets())
        Collect(*widget, items);
    // A blank item would otherwise show as an empty entry, or open a row of its own.
    std::erase_if(items, [](const Item& item) { return item.content.find_first_not_of(' ') == std::string::npos; });
    std::ranges::sort(items, std::greater(), [](const Item& item) { return item.position.y(); });

    std::vector<std::vector<Item>> rows;
    for (const Item& item : items)
    {
        // The distance is measured from the row's top item, not from the last one added. Items at
        // 100, 92 and 85 make two rows: 92 is 8 below the top and joins it, while 85 is 15 below
        // and starts the next.
        if (rows.empty() || rows.back().front().position.y() - item.position.y() >= kRowHeight)
            rows.emplace_back();
        rows.back().push_back(item);
    }
    // Sorting by x has to wait until the rows are complete, because the grouping relies on the
    // first item being the topmost.
    for (auto& row : rows)
        std::ranges::sort(row, std::less(), [](const Item& item) { return item.position.x(); });
    return rows;
}
