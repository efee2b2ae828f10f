/*
 * Tests a group of selectable text items: moving the highlight by keys and by pointer, the hot
 * spots, and the colours. The fixture lays out three items whose places are relative to the group,
 * and no item is highlighted at first. Each test switches items or the whole group on and off and
 * checks what can still be reached, so the highlight carries over from one check to the next.
 */
#include "Engine/Gui/GuiSelectableGroup.h"
#include "Engine/Gui/GuiWSelectableText.h"
#include "Tests/Graphics/Fixtures/GraphicsTest.h"

namespace
{
/// A column of three items, 20 wide and 8 high, centred on (400, 300), (400, 280) and (400, 260).
class GuiTest : public GraphicsTest
{
protected:
    GuiTest()
    {
        m_group.Initialise(0);
        // The fraction is there to be dropped: the hot spot of an item 20 wide has to run from 390
        // to 410, not from 390.9.
        m_group.SetLocalPosition({400.9f, 300, 0});
        for (int i = 0; i < std::ssize(m_items); ++i)
        {
            m_items[i].Initialise(i, &m_font);
            m_items[i].SetText(L"AA");
            m_items[i].SetLocalPosition({0, -20.0f * i, 0});
            m_group.AddItem(m_items[i]);
        }
    }

    /// Moves the highlight by each of '>' and '<', and notes where it went, or '-' when it was refused.
    std::string Move(std::string_view keys)
    {
        std::string path;
        for (const char key : keys)
        {
            const bool moved = key == '>' ? m_group.HighlightNext() : m_group.HighlightPrevious();
            path += moved ? std::to_string(m_group.GetHighlightedIndex()) : "-";
        }
        return path;
    }

    Colour GetColour(int item) const { return m_items[item].GetTextItem().GetColour(); }

    // Declared before the items, which are given its address, so it is built before them and
    // destroyed after them.
    GFX::BMFont m_font = LoadFont();
    GuiSelectableGroup m_group;
    std::array<GuiWSelectableText, 3> m_items;
};
} // namespace

TEST_F(GuiTest, TheHighlightSkipsAndWrapsOrStops)
{
    // The first key lands on item 0. Going on from item 2 wraps to 0, and going back from 0 wraps
    // to 2.
    EXPECT_EQ(Move(">>>><<"), "012021");
    m_items[0].SetHighlightable(false);
    EXPECT_EQ(Move("<>>"), "212");
    m_group.SetWrapped(false);
    // The highlight is on item 2, the end of the list. Item 1 can be reached, but item 0 cannot be
    // highlighted and there is nothing beyond it.
    EXPECT_EQ(Move("><<"), "-1-");
    m_group.SetWrapped(true);
    m_items[2].SetHighlightable(false);
    // Only item 1 is left, and a search that comes back to where it began counts as refused.
    EXPECT_EQ(Move("><"), "--");
    EXPECT_FALSE(m_group.HighlightIndex(3));

    m_group.Clear();
    EXPECT_EQ(Move("><"), "--");
    m_group.AddItem(m_items[0]);
    // Item 0 still cannot be highlighted, so there is nothing for Select to choose either.
    EXPECT_EQ(Move("><"), "--");
    EXPECT_FALSE(m_group.Select());
}

TEST_F(GuiTest, ThePointerMovesTheHighlightButNeverTakesItAway)
{
    EXPECT_TRUE(m_group.SetFocus(390, 284));
    // Edges count as inside: the item at (400, 280) reaches from 390 to 410 and from 276 to 284.
    EXPECT_TRUE(m_group.SetFocus(410, 276));
    EXPECT_FALSE(m_group.SetFocus(411, 300));
    EXPECT_FALSE(m_group.SetFocus(400, 305));

    m_items[0].SetActive(false);
    m_items[2].SetHighlightable(false);
    for (const int y : {300, 260})
        EXPECT_FALSE(m_group.SetFocus(400, y) || m_group.IsInHotSpot(400, y)) << y;
    // The refused points have left the highlight where the pointer last put it.
    EXPECT_EQ(m_group.GetHighlighted(), &m_items[1]);

    EXPECT_TRUE(m_group.IsInHotSpot(400, 280));
    m_group.SetHighlightable(false);
    EXPECT_FALSE(m_group.IsInHotSpot(400, 280));
}

TEST_F(GuiTest, AHotSpotFollowsItsText)
{
    GuiWSelectableText& item = m_items[0];
    EXPECT_FALSE(item.IsInHotSpot(420, 300));
    item.SetText(L"AAAA");
    // Four letters are 40 wide, so the spot now reaches from 380 to 420. Justified to the right it
    // runs from 360 to 400.
    EXPECT_TRUE(item.IsInHotSpot(420, 300));

    item.SetHJustification(GFX::BMFont::HJUSTIFY_RIGHT);
    EXPECT_TRUE(item.SetFocus(360, 300));
    EXPECT_FALSE(item.IsInHotSpot(401, 300));
}

TEST_F(GuiTest, AnItemsColourShowsWhetherItIsHighlightedAndCanBeChosen)
{
    m_items[1].SetSelectable(false);
    m_group.HighlightIndex(1);
    EXPECT_EQ(GetColour(1), Colour(128, 128, 128, 255));
    EXPECT_FALSE(m_group.Select());

    m_group.HighlightIndex(0);
    EXPECT_TRUE(m_group.Select());
    // A whole number, as the bounds below are compared to the pixel.
    m_group.SetLocalPosition({400, 300, 0});
    m_items[2].SetActive(false);
    Draw([&] { m_group.Render(m_renderer); });
    // The font's first page is white, so its letters take on the item's colour unchanged. The
    // inactive third item is not drawn, which is why no white is found.
    EXPECT_EQ(FindBounds(COLOUR_RED), Rect<int>(390, 306, 408, 298));
    EXPECT_EQ(FindBounds({64, 64, 64, 255}), Rect<int>(390, 286, 408, 278));
    EXPECT_EQ(FindBounds(COLOUR_WHITE), Rect<int>());
}
