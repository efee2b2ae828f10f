/*
 * Exercises menu texts, menu groups and the credit roll without a whole screen around them.
 * Animated values move when the shared AnimationSystem is updated, so a test sets a widget up,
 * advances the time by hand and then reads position, scale or colour. The credit roll is moved by
 * its own Update instead.
 */
#include "Engine/Animation/AnimationSystem.h"
#include "FrontEnd/Widgets/FrontEndCreditRoll.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/MenuArt.h"
#include "Tests/Support/ScreenTest.h"

using Widgets = ScreenTest;

TEST_F(Widgets, FlightsAreStaggeredAndASecondGroupCarriesOn)
{
    std::array<FrontEndMenuSelectableText, 5> items;
    FrontEndMenuGroup first;
    FrontEndMenuGroup second;
    for (int i = 0; i < 5; ++i)
    {
        items[i].Setup(L"", {{30, 0, 0}});
        (i < 3 ? first : second).AddItem(items[i]);
    }
    // The return value carries the stagger into the next group. Inside a group the step grows:
    // item 1 adds 5 units and 10 ms, item 2 adds 10 and 20, which makes 15 and 30. The second
    // group goes on from there but its own step restarts at zero, so item 3 equals item 2 and item
    // 4 adds 5 and 10.
    second.SetAnimations(first.SetAnimations(kSweepAnimations));

    const float starts[] = {-500, -505, -515, -515, -520};
    const std::uint32_t durations[] = {500, 510, 530, 530, 540};
    for (int i = 0; i < 5; ++i)
    {
        const auto& flight = items[i].GetAnimationRampFlyIn().GetSettings();
        EXPECT_EQ(flight.from, starts[i]) << i;
        EXPECT_EQ(flight.duration.GetTime(), durations[i]) << i;
    }
    EXPECT_EQ(items[2].GetAnimationRampFlyOut().GetSettings().to, 815);

    first.StartAnimationFlyIn();
    // Starting the flight already puts the item at its start, before the first update.
    EXPECT_EQ(items[2].GetWorldPosition().x(), -515);
    AnimationSystem::GetInstance().Update(Time(530));
    first.Invalidate();
    EXPECT_EQ(items[2].GetWorldPosition().x(), 30);
}

TEST_F(Widgets, ATextPulsesOnlyWhileItIsHighlighted)
{
    FrontEndMenuSelectableText text;
    text.Setup(L"", {});
    text.SetAnimationOnSelected(kGentlePulse);
    const auto getScaleLater = [&] {
        AnimationSystem::GetInstance().Update(Time(15));
        return text.GetTextItem().GetScale();
    };

    text.SetHighlighted(true);
    text.SetHighlighted(true); // Must not start a second pulse, which nothing would stop.
    EXPECT_NE(getScaleLater(), 1.0f);
    EXPECT_EQ(text.GetTextItem().GetColour(), MenuArt::kHighlighted);
    text.SetHighlighted(false);
    EXPECT_EQ(getScaleLater(), 1.0f);

    text.SetEnabled(false);
    EXPECT_FALSE(text.SetHighlighted(true));
    EXPECT_EQ(getScaleLater(), 1.0f);
    EXPECT_EQ(text.GetTextItem().GetColour(), MenuArt::kDisabled);
}

TEST_F(Widgets, ATextsHotSpotHasAMinimumSizeOrACustomOne)
{
    FrontEndMenuSelectableText text;
    text.Setup(L"", {{100, 100, 0}});
    // The spot is centred on (100, 100) and reaches 15 to each side and 10 up and down, so x = 116
    // and y = 89 just miss it.
    EXPECT_TRUE(text.IsInHotSpot(115, 110));
    EXPECT_FALSE(text.IsInHotSpot(116, 100));
    EXPECT_FALSE(text.IsInHotSpot(100, 89));

    // Half of 65 by 41 is 32.5 by 20.5: a point 32 to the left and 20 above is inside, one 33 to
    // the right is outside.
    text.SetCustomHotSpot(65, 41);
    EXPECT_TRUE(text.IsInHotSpot(68, 80));
    EXPECT_FALSE(text.IsInHotSpot(133, 100));

    text.SetText(L"Another");
    // Left-justified, the spot begins at x = 100 and ends at 165. The custom size outlives the
    // change of text.
    text.SetHJustification(GFX::BMFont::HJUSTIFY_LEFT);
    EXPECT_TRUE(text.IsInHotSpot(165, 120));
    EXPECT_FALSE(text.IsInHotSpot(99, 100));
}

TEST_F(Widgets, CreditsFadeThroughTheBandAndStartAgain)
{
    const auto roll = std::make_unique<FrontEndCreditRoll>();
    roll->Setup();
    const FrontEndMenuSelectableText& first = roll->GetLine(0);
    // Rolls forward only, so heights must be asked for in rising order, and one beyond the point
    // where the roll restarts would loop for ever.
    const auto rollTo = [&](float y) {
        while (first.GetWorldPosition().y() < y)
            roll->Update();
    };

    constexpr int kHidden = -1;
    // The fades take 50 units at either end: at 145 the alpha is 25/50 of 255, cut to 127, and at
    // 390 it is 10/50, or 51. At 120 and 400 the line is still active with alpha 0, which kHidden
    // keeps apart from inactive.
    const std::pair<float, int> alphaByHeight[] = {{119, kHidden}, {120, 0},  {145, 127}, {170, 255},
                                                   {350, 255},     {390, 51}, {400, 0},   {401, kHidden}};
    for (const auto& [y, alpha] : alphaByHeight)
    {
        rollTo(y);
        EXPECT_EQ(first.IsActive() ? first.GetTextItem().GetColour().GetAlpha() : kHidden, alpha) << y;
    }

    // The target is 7599. One more update would bring the line to 7600, but the roll restarts and
    // puts it at 10.
    rollTo(400 + 180 * 40 - 1);
    roll->Update();
    EXPECT_EQ(first.GetWorldPosition().y(), 10);
}
